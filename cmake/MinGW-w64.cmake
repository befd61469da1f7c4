# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers, the POSIX thread model
# (g++-mingw-w64-x86-64-posix). Programs built here run under Wine: tests, and the tool that
# draws the shipped pictures.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GLYPHNICK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GLYPHNICK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GLYPHNICK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GLYPHNICK_MINGW}-windres)

# Qt for Windows, when given, is one more root (-DCMAKE_FIND_ROOT_PATH=<its prefix>).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${GLYPHNICK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes linked in, so that the programs need no MinGW DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian puts the 64-bit loader outside PATH.
find_program(GLYPHNICK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(GLYPHNICK_WINE NAMES wine64 wine)
if(GLYPHNICK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${GLYPHNICK_WINE})
endif()
