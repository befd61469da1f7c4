#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks, then configures and builds Glyphnick.
# Usage: scripts/setup.sh [build-dir] [extra cmake arguments...]
# SETUP_TARGETS="a b" builds only those targets (default: everything).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true

# The build, the tests (with the desktop-entry and AppStream validators, and the real DarkPlaces,
# Quakespasm and mvdsv servers, mvdsv with the KTX game module, an X server of their own for the
# clipboard tests, and the Quakespasm, DarkPlaces and ezQuake clients that Play starts, on Xvfb
# with Mesa's software GL),
# the benchmarks, what the Debian package's dependencies are worked out with, and lintian, which
# checks that package; Qt's lupdate and lrelease for the translations, and Qt's own translations.
packages=(cmake make g++ ccache qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libx11-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  desktop-file-utils appstream dpkg-dev file lintian darkplaces-server quakespasm darkplaces ezquake mvdsv ktx xvfb libgl1-mesa-dri)
"$(dirname "${BASH_SOURCE[0]}")/install-packages.sh" "${packages[@]}"

# ccache keeps rebuilds of several checkouts quick; paths below the checkout are hashed relative to it.
export CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
targets=()
for t in ${SETUP_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
