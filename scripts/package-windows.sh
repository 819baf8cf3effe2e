#!/usr/bin/env bash
# The Windows zip: tiractl.exe (cross-built with MinGW-w64, the runtime linked in, so
# it needs no DLL beside it), README.txt (the README's Windows section: no udev there)
# and the sample firmware packages. Prints the zip's path.
#
# Usage: scripts/package-windows.sh [BUILD_DIR]   (default: build-win-package, a Release
# build without tests; give build-win to take the tested leg's tiractl.exe instead)
# Needs what scripts/test-windows.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-win-package}

if [[ ! -f $dir/CMakeCache.txt ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DTIRA_BUILD_TESTS=OFF -DTIRA_BUILD_BENCH=OFF >&2
fi
cmake --build "$dir" -j "${TIRA_JOBS:-2}" --target tiractl >&2

version=$(sed -n 's/^project(TIRA VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=tira-windows-$version
stage=$dir/package/$name
rm -rf "$dir/package"
mkdir -p "$stage/firmware"
x86_64-w64-mingw32-strip -o "$stage/tiractl.exe" "$dir/bin/tiractl.exe"
cp -r samples/firmware/long samples/firmware/short "$stage/firmware/"
# The README's Windows section, from its heading to the next one of the same level.
awk '/^## Windows$/ { on = 1 } on && /^## / && !/^## Windows$/ { exit } on' README.md >"$stage/README.txt"
if ! grep -q 'tiractl.exe' "$stage/README.txt"; then
  echo "package-windows.sh: README.md has no \"## Windows\" section to ship" >&2
  exit 1
fi
(cd "$dir/package" && cmake -E tar cf "$name.zip" --format=zip "$name")
echo "$dir/package/$name.zip"
