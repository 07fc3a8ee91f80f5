#!/usr/bin/env bash
# Builds the static Qt for the Windows programs once, from Debian's own qt6-base source at the
# version of the installed host Qt, cross-compiled with MinGW-w64 (posix threads), into a cache
# outside the build folder keyed by the Qt version and these options. A second run finds the
# cache and returns at once. Prints the cache folder (the CMAKE_PREFIX_PATH of the Windows build)
# as its last line.
# Usage: tools/windows/build_qt_mingw.sh [cache root]  (default: $XDG_CACHE_HOME or ~/.cache)
set -euo pipefail

cache_root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/runvale}
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)

# Every option that changes the result is part of the key.
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_directwrite3=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_network=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON
)
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)
prefix="$cache_root/qt-${version//[^A-Za-z0-9.]/_}-mingw64-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say() { echo "build_qt_mingw: $*" >&2; }
say "building the static Windows Qt $version once into $prefix (about 15 minutes on 2 cores)"

work="$cache_root/work-$key"
rm -rf "$work"
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"

# apt-get source needs deb-src entries. They are derived from the system's own deb entries into a
# private configuration for this one look-up; the system's configuration stays as it is.
for file in /etc/apt/sources.list.d/*.sources; do
  [ -e "$file" ] || continue
  sed 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$file" \
    >"$work/apt/sources.list.d/$(basename "$file")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$work/apt/sources.list.d/main.list"
fi
apt_options=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
  -o "Dir::State::Lists=$work/apt/lists"
)
say "fetching the qt6-base source"
apt-get "${apt_options[@]}" -q update >&2
(cd "$work" && apt-get "${apt_options[@]}" -q source --only-source "qt6-base=$version" >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_dir" ] || { say "no qt6-base source arrived"; exit 1; }

say "configuring"
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$(cd "$(dirname "$0")" && pwd)/mingw64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 ||
  { say "configure failed; see $work/configure.log"; exit 1; }

say "compiling (progress below)"
nice -n 10 cmake --build "$work/build" 2>&1 | awk '/^\[[0-9]+\/[0-9]+\]/ {
    split(substr($1, 2), n, "/"); p = int(100 * n[1] / n[2])
    if (p != last) { printf "build_qt_mingw: %d%%\n", p > "/dev/stderr"; last = p } }'
[ "${PIPESTATUS[0]}" -eq 0 ] || { say "the build failed"; exit 1; }
cmake --install "$work/build" >/dev/null
touch "$prefix/.complete"
rm -rf "$work"
say "done"
echo "$prefix"
