#!/bin/sh
# Builds the five Windows programs: the static Qt once (tools/windows/build_qt_mingw.sh, found
# in its cache afterwards), then a Release cross build with the MinGW-w64 toolchain file.
# Usage: tools/windows/build_windows.sh [BUILD_FOLDER]   (default: build-win)
set -eu

top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build-win}
qt=$("$top/tools/windows/build_qt_mingw.sh" | tail -n 1)
launcher=
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/tools/windows/mingw64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DBUILD_TESTING=OFF $launcher
nice cmake --build "$build"
