# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source of ROOM includes a header of a room outside ALLOWED, so that rooms depend
# one way. Run as a build step: cmake -DROOM=... -DALLOWED=a|b -DSOURCES=x|y -DSTAMP=... -P
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z0-9_]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z0-9_]+)/.*" "\\1" included "${line}")
    if(NOT included STREQUAL ROOM AND NOT included IN_LIST ALLOWED)
      message(FATAL_ERROR "${source}: ${ROOM}/ may not include ${included}/; it builds on: ${ALLOWED}")
    endif()
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
