#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds Glyphnick with its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test headless. Any sanitizer report fails the run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CMAKE_BUILD_TYPE=Debug "$root/scripts/setup.sh" "$root/build-tests" -DGLYPHNICK_SANITIZE=ON
cd "$root/build-tests"
export QT_QPA_PLATFORM=offscreen
# A failed allocation throws std::bad_alloc as in a normal build, so running out of memory can be tested.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --output-on-failure -j"$(nproc)" --timeout 300
