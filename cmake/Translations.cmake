# SPDX-License-Identifier: GPL-3.0-or-later
# Glyphnick's translations: translations/glyphnick_<code>.ts, made and kept up to date by lupdate
# (`cmake --build <build> --target update_translations`), turned into .qm files by lrelease at
# every build and built into the program as resources under :/translations. The host's Qt tools
# serve the Windows cross-build too: a .qm is the same on every system.
#
# The Qt-free rooms mark their texts with GLYPHNICK_TEXT(context, source) (platform/Text.h), which
# lupdate reads as QT_TRANSLATE_NOOP.
set(GLYPHNICK_LANGUAGES de pl pt_BR ru)

set(qt_tool_hints ${QT_HOST_PATH}/lib/qt6/bin ${QT_HOST_PATH}/libexec /usr/lib/qt6/bin)
find_program(GLYPHNICK_LRELEASE NAMES lrelease lrelease-qt6 HINTS ${qt_tool_hints} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(GLYPHNICK_LUPDATE NAMES lupdate lupdate-qt6 HINTS ${qt_tool_hints} NO_CMAKE_FIND_ROOT_PATH)

set(GLYPHNICK_TS_FILES)
set(GLYPHNICK_QM_FILES)
foreach(code IN LISTS GLYPHNICK_LANGUAGES)
  list(APPEND GLYPHNICK_TS_FILES ${PROJECT_SOURCE_DIR}/translations/glyphnick_${code}.ts)
  list(APPEND GLYPHNICK_QM_FILES ${CMAKE_BINARY_DIR}/translations/glyphnick_${code}.qm)
endforeach()

# Builds the translations into `target`.
function(glyphnick_translations target)
  foreach(ts qm IN ZIP_LISTS GLYPHNICK_TS_FILES GLYPHNICK_QM_FILES)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
      COMMAND ${GLYPHNICK_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
  endforeach()
  set_source_files_properties(${GLYPHNICK_QM_FILES} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} glyphnick_translations
    PREFIX /translations
    BASE ${CMAKE_BINARY_DIR}/translations
    FILES ${GLYPHNICK_QM_FILES})
endfunction()

# Every text of the rooms into the .ts files: new ones unfinished, vanished ones dropped. The
# translations' test runs lupdate with the same options.
set(GLYPHNICK_LUPDATE_OPTIONS -silent -I ${PROJECT_SOURCE_DIR} -locations none -extensions cpp,h,ui
  -tr-function-alias QT_TRANSLATE_NOOP+=GLYPHNICK_TEXT)
if(GLYPHNICK_LUPDATE)
  glyphnick_rooms("" all_rooms)
  set(room_dirs)
  foreach(room IN LISTS all_rooms)
    list(APPEND room_dirs ${PROJECT_SOURCE_DIR}/${room})
  endforeach()
  add_custom_target(update_translations
    COMMAND ${GLYPHNICK_LUPDATE} ${GLYPHNICK_LUPDATE_OPTIONS} -no-obsolete ${room_dirs} -ts ${GLYPHNICK_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Collecting the texts into translations/*.ts"
    VERBATIM)
endif()
