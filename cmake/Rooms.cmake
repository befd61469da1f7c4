# SPDX-License-Identifier: GPL-3.0-or-later
# Each folder of the program is a room: a library of its own, glyphnick_<room>, in namespace
# <room>, that builds only on the rooms below it. The table below is the only place the room graph
# is written: the build adds the rooms in its order, links each to the rooms it builds on, checks
# that each includes headers only from those rooms and the ones they build on in turn, and builds
# the core rooms alone for Windows' Qt-free core (GLYPHNICK_CORE_ONLY).
#
# A new room is one line here, from the bottom up: its folder, `core` (no Qt; built and tested
# for Windows under Wine as the core) or `widget` (Qt Widgets), and the rooms it builds on
# directly. Its CMakeLists.txt then adds its library and calls glyphnick_room() on it.
set(GLYPHNICK_ROOM_TABLE
  # room    kind    builds on
  "platform  core"
  "charset   core    platform"
  "nick      core"
  "commandline core   platform"
  "scratch   core    charset"
  "gamefind  core    platform"
  "gamefont  core    charset gamefind"
  "engine    core    platform"
  "fontfind  core    gamefont engine gamefind charset"
  "nicktext  core    nick charset engine"
  "settings  core    engine gamefind nicktext"
  "script    core    settings nick engine gamefind"
  "launch    core    script engine gamefind"
  "gamescene core    scratch settings nick charset"
  "widgets   widget  platform charset"
  "clipboard widget"
  "language  widget  settings widgets"
  "picker    widget  charset engine widgets"
  "preview   widget  scratch nick charset widgets"
  "settingswatch widget settings"
  "options   widget  launch settings gamefind widgets"
  "exporting widget  script options nick widgets"
  "gameview  widget  gamescene preview settings settingswatch nick charset widgets"
  "app       widget  commandline scratch settingswatch exporting options preview gamefont gamefind picker charset nick widgets nicktext gameview clipboard launch fontfind language"
)

# One row of the table as a list: room, kind, then the rooms it builds on.
function(glyphnick_room_row room out)
  foreach(line IN LISTS GLYPHNICK_ROOM_TABLE)
    string(REGEX REPLACE "[ \t]+" ";" row "${line}")
    list(GET row 0 name)
    if(name STREQUAL room)
      set(${out} ${row} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${room}/ is not in the room table of cmake/Rooms.cmake")
endfunction()

# The rooms that `room` builds on directly.
function(glyphnick_rooms_built_on room out)
  glyphnick_room_row(${room} row)
  list(LENGTH row length)
  set(below)
  if(length GREATER 2)
    list(SUBLIST row 2 -1 below)
  endif()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# The rooms of one kind (core or widget; both when empty), bottom up.
function(glyphnick_rooms kind out)
  set(rooms)
  foreach(line IN LISTS GLYPHNICK_ROOM_TABLE)
    string(REGEX REPLACE "[ \t]+" ";" row "${line}")
    list(GET row 0 name)
    list(GET row 1 row_kind)
    if(NOT kind OR row_kind STREQUAL kind)
      list(APPEND rooms ${name})
    endif()
  endforeach()
  set(${out} ${rooms} PARENT_SCOPE)
endfunction()

# The rooms `rooms` build on, directly or through others, with themselves.
function(glyphnick_rooms_below out)
  set(found)
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending room)
    if(room IN_LIST found)
      continue()
    endif()
    list(APPEND found ${room})
    glyphnick_rooms_built_on(${room} below)
    list(APPEND pending ${below})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(glyphnick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A library that must build without Qt: no Qt code generators run for it.
function(glyphnick_qt_free target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# Checks, on every build of `target`, that the sources of this folder include headers only from
# their own room and from `rooms` and what those build on; and, outside platform/, that they
# neither include a POSIX header nor choose by system (the file layer does that for them).
function(glyphnick_room_includes target)
  cmake_parse_arguments(ARG "" "" "ROOMS" ${ARGN})
  get_filename_component(room ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  glyphnick_rooms_below(allowed_rooms ${ARG_ROOMS})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  # Lists travel to the script joined by '|', as a command line would split them at ';'.
  string(JOIN "|" allowed ${allowed_rooms})
  string(JOIN "|" listed ${sources})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${room} "-DALLOWED=${allowed}" "-DSOURCES=${listed}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake ${PROJECT_SOURCE_DIR}/cmake/Rooms.cmake
    COMMENT "Checking that ${room}/ includes only its own headers and those of: ${allowed_rooms}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# Makes `target`, the library of the room in this folder, what the table says: linked to the rooms
# it builds on (and to Qt Widgets for a widget room), and held to their headers.
function(glyphnick_room target)
  get_filename_component(room ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  glyphnick_room_row(${room} row)
  list(GET row 1 kind)
  glyphnick_rooms_built_on(${room} below)
  glyphnick_warnings(${target})
  if(kind STREQUAL "core")
    glyphnick_qt_free(${target})
  else()
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
  endif()
  foreach(other IN LISTS below)
    glyphnick_room_row(${other} other_row)
    list(GET other_row 1 other_kind)
    if(kind STREQUAL "core" AND other_kind STREQUAL "widget")
      message(FATAL_ERROR "${room}/ builds without Qt, so it cannot build on the widget room ${other}/")
    endif()
    target_link_libraries(${target} PUBLIC glyphnick_${other})
  endforeach()
  glyphnick_room_includes(${target} ROOMS ${below})
endfunction()
