# SPDX-License-Identifier: GPL-3.0-or-later
# Each folder of the program is a room: a library of its own that builds only on the rooms below
# it. The link graph keeps symbols one way; glyphnick_room_includes keeps headers one way.

function(glyphnick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A library that must build without Qt: no Qt code generators run for it.
function(glyphnick_qt_free target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# Checks, on every build of `target`, that the sources of this folder include headers only from
# their own room and from `rooms`.
function(glyphnick_room_includes target)
  cmake_parse_arguments(ARG "" "" "ROOMS" ${ARGN})
  get_filename_component(room ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp)
  # Lists travel to the script joined by '|', as a command line would split them at ';'.
  string(JOIN "|" allowed ${ARG_ROOMS})
  string(JOIN "|" listed ${sources})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${room} "-DALLOWED=${allowed}" "-DSOURCES=${listed}" -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking that ${room}/ includes only its own headers and those of: ${ARG_ROOMS}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
