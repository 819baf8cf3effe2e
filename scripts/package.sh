#!/usr/bin/env bash
# Builds the Debian package the way a distribution builds: a Release build with the
# distribution's own compiler and linker flags (dpkg-buildflags: hardening, fortify,
# its optimisation level), warnings not fatal, no tests or benchmarks, installed under
# /usr. Prints the path of the .deb it made.
#
# Given a tree that is built already (scripts/setup.sh's build/, compiled with the same
# distribution flags and tested), it packages that tree as it is, so what was tested is
# what is shipped; test.sh does so.
#
# Usage: scripts/package.sh [BUILD_DIR]     (default: build-package)
# Needs dpkg-dev (dpkg-buildflags, dpkg-shlibdeps); scripts/setup.sh installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
jobs=${TIRA_JOBS:-2}

for tool in dpkg-buildflags dpkg-shlibdeps cpack; do
  if ! command -v "$tool" >/dev/null; then
    echo "package.sh: $tool is missing (scripts/setup.sh installs what the package needs)" >&2
    exit 1
  fi
done

# The project is C++ only: the preprocessor flags (_FORTIFY_SOURCE) go with CXXFLAGS.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

if [[ $dir != build-package && -f $dir/CMakeCache.txt ]]; then
  echo "package.sh: packaging the tree in $dir as it was built and tested" >&2
else
  # Release without CMake's own -O3: the optimisation level is the distribution's.
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DTIRA_WERROR=OFF -DTIRA_BUILD_TESTS=OFF -DTIRA_BUILD_BENCH=OFF >&2
fi
# The build's own output goes to stderr: stdout is the package's path alone.
cmake --build "$dir" -j "$jobs" >&2

rm -f "$dir"/tira_*.deb
(cd "$dir" && cpack -G DEB >&2)
deb=$(find "$dir" -maxdepth 1 -name 'tira_*.deb' -print -quit)
if [[ -z $deb ]]; then
  echo "package.sh: cpack made no package in $dir" >&2
  exit 1
fi
echo "$deb"
