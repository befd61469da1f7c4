# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source of ROOM includes a header of a room outside ALLOWED, so that rooms depend
# one way; and, outside platform/, when it includes a POSIX header or chooses by system, so that
# every room builds for Windows and Linux alike through the file layer.
# Run as a build step: cmake -DROOM=... -DALLOWED=a|b -DSOURCES=x|y -DSTAMP=... -P
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" ALLOWED "${ALLOWED}")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(posix_header "^[ \t]*#[ \t]*include[ \t]*<(unistd|fcntl|pwd|grp|dirent|poll|signal|termios|spawn|sys/[a-z_]+)\\.h>")
set(system_choice "_WIN32|Q_OS_WIN|__linux__|__unix__")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z0-9_]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([A-Za-z0-9_]+)/.*" "\\1" included "${line}")
    if(NOT included STREQUAL ROOM AND NOT included IN_LIST ALLOWED)
      message(FATAL_ERROR "${source}: ${ROOM}/ may not include ${included}/; it builds on: ${ALLOWED}")
    endif()
  endforeach()
  if(NOT ROOM STREQUAL "platform")
    file(STRINGS "${source}" unportable REGEX "${posix_header}|${system_choice}")
    if(unportable)
      message(FATAL_ERROR "${source}: only platform/ may include POSIX headers or choose by system: ${unportable}")
    endif()
  endif()
endforeach()
file(TOUCH "${STAMP}")
