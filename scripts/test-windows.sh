#!/usr/bin/env bash
# The Windows leg: installs what it needs (when missing), cross-builds everything but
# the Qt programs for 64-bit Windows with MinGW-w64 (the core, tiractl.exe, the Win32
# backends, their tests; warnings are errors), runs the tests under Wine in a Wine
# prefix of the build's own, then runs tiractl.exe under Wine against the Linux
# tiractl (scripts/windows-differential.sh). Prints the leg's time at the end.
#   scripts/test-windows.sh [LINUX_TIRACTL]   (default: build/bin/tiractl)
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
linux_tiractl=${1:-build/bin/tiractl}
build=build-win
echo "== the Windows leg (MinGW-w64 cross build, tests under Wine)"

packages=(
  g++-mingw-w64-x86-64-posix # the cross compiler, posix thread model (std::thread for the tests)
  wine                       # runs the Windows tests and tiractl.exe
  wine64                     # its 64-bit loader
  googletest                 # GoogleTest's sources, built with the cross compiler
  nlohmann-json3-dev         # JSON for tiractl (header-only, copied into the cross build)
  cmake
  ninja-build
)
missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Wine prefix of the build, made and started once before anything runs in it (the
# build runs the tests to list them): one server and Wine's own background programs for
# the whole leg, so no two programs race to start them. Stopped at the end.
export WINEPREFIX=$PWD/$build/wineprefix
trap 'wineserver -k 2>/dev/null || true' EXIT
boot_prefix() {
  mkdir -p "$WINEPREFIX"
  wineserver -p 2>/dev/null || true # 2: one is running already
  WINEDEBUG=-all wine wineboot --init </dev/null >/dev/null 2>&1 &&
    WINEDEBUG=-all wine cmd /c exit 0 </dev/null >/dev/null 2>&1 # a program of the prefix starts
}
# A prefix left half made (a run stopped while it was being made) is made again.
if ! boot_prefix; then
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  boot_prefix
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTIRA_WERROR=ON -DTIRA_BUILD_BENCH=OFF
cmake --build "$build" -j "${TIRA_JOBS:-2}"
# A failed test runs once more: under load a Wine program fails to start now and then
# (seen about once in a few hundred runs, right after the prefix is made). A test that
# fails twice fails the leg; ctest's output names every test that needed the second run.
ctest --test-dir "$build" --output-on-failure -j "${TIRA_JOBS:-2}" --repeat until-pass:2

if [[ -x $linux_tiractl ]]; then
  scripts/windows-differential.sh "$linux_tiractl" "$build"
else
  echo "no Linux tiractl at $linux_tiractl: build it first (scripts/setup.sh) for the differential test" >&2
  exit 1
fi
# The zip, from the tested tiractl.exe: it must hold the program, its README and the samples.
zip=$(scripts/package-windows.sh "$build")
listing=$(cmake -E tar tf "$zip")
for part in tiractl.exe README.txt firmware/long/config.ini firmware/short/config.ini; do
  grep -q "/$part\$" <<<"$listing" || { echo "$zip lacks $part" >&2; exit 1; }
done
echo "the Windows zip: $zip"
echo "== the Windows leg took $((SECONDS - start)) s"
