#!/usr/bin/env bash
# Installs the Debian packages the suite needs (when missing), then configures and
# builds it. Usage: scripts/setup.sh [normal|asan|all]   (default: normal)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++                # the compiler (GCC 12 on Debian 12)
  cmake              # the build
  ninja-build        # the build tool CMake drives
  libgtest-dev       # GoogleTest, the core's tests
  libgmock-dev       # GoogleMock, fakes in the tests
  libbenchmark-dev   # Google Benchmark, bench/
  nlohmann-json3-dev # JSON for tiractl's --json output and profile write
  qt6-base-dev       # Qt 6 Widgets: the skinned control kit, the programs, the skin generator
  libgl-dev          # OpenGL headers Qt 6's CMake package asks for
  fonts-dejavu-core  # DejaVu Sans: the skin's regular font (and a serif for the font tests)
  fonts-dejavu-extra # DejaVu Sans ExtraLight: the updater's light font
  qt6-tools-dev      # Qt's Linguist tools' CMake package (Qt6LinguistTools): the translations
  qt6-tools-dev-tools # lupdate and lrelease: the .ts files refreshed, compiled to .qm
  qt6-l10n-tools     # lconvert and the Linguist tools' Debian home
  fonts-noto-core    # Noto Sans Arabic and Devanagari: Arabic and Hindi where the skin's font lacks them
  fonts-noto-cjk     # Noto Sans CJK: Japanese, Chinese and Korean
  libudev-dev        # udev: the mouse arriving and leaving (hidraw backend)
  libhidapi-dev      # hidapi: the HID backend for other platforms, an alternative on Linux
  pkg-config         # finds libudev and hidapi for CMake
  libglib2.0-dev            # GIO's GSettings: the GNOME and Cinnamon pointer settings
  gsettings-desktop-schemas # GNOME's mouse schema (the GSettings tests write to it in memory)
  cinnamon-desktop-data     # Cinnamon's mouse schema, for the same tests
  libx11-dev                # X11 pointer control where the desktop has no settings of its own
  libxi-dev                 # XInput 2: the macro recorder hears the keys of the whole X11 desktop
  libxcb1-dev               # xcb: the X11 watcher of the window in front (profiles that follow the application)
  libxcb-ewmh-dev           # its EWMH properties (_NET_ACTIVE_WINDOW, _NET_WM_PID)
  libxcb-icccm4-dev         # its ICCCM properties (WM_CLASS, WM_CLIENT_MACHINE)
  xvfb                      # an X server of the tests' own (pointer control, the programs' real windows)
  xdotool                   # real X clicks in the programs' real-window tests
  x11-utils                 # xprop: the focus tests
  libxtst-dev               # XTEST: bench/startup.sh's X probe clicks the tabs and Apply
  libxdamage-dev            # DAMAGE: bench/startup.sh's X probe sees a page drawn after its tab's click
  at-spi2-core              # the accessibility bus: bench/startup.sh starts it before each launch, as a desktop has it,
                            # and the screen-reader test reads the programs' windows over it
  python3-pyatspi           # that test's reader: walks the windows' accessible trees and presses buttons through them
  openbox                   # a real EWMH window manager for the focus watcher's tests on Xvfb
  libwayland-dev            # libwayland-client and wayland-scanner: the watcher of the window in front on wlroots compositors
  wayland-protocols         # xdg-shell, for the Wayland test windows of that watcher's tests
  sway                      # a real wlroots compositor (headless) for those tests
  imagemagick               # import: screenshots of the programs' real windows on an Xvfb, to look at what is built
  dbus-daemon               # a private bus with a stand-in logind for the updater's inhibitor test, and stand-in callers,
                            # KWin and GNOME Shell for the focus reports' tests
  dbus-bin                  # dbus-send: a caller of another user in the focus reports' test
  nodejs                    # runs the KWin script and the GNOME Shell extension against stand-ins in their test
  help2man                  # the programs' manual pages, made from their --help
  dpkg-dev                  # dpkg-buildflags and dpkg-shlibdeps for the Debian package (scripts/package.sh)
  desktop-file-utils        # desktop-file-validate: the package check of the desktop entries
  appstream                 # appstreamcli validate: the package check of the AppStream metadata
)

missing=()
for pkg in "${packages[@]}"; do
  if [[ $(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null) != "install ok installed" ]]; then
    missing+=("$pkg")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=${TIRA_JOBS:-2}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
configure_and_build() {
  local dir=$1; shift
  # Warnings are errors in the project's own builds (and so in CI).
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRA_WERROR=ON "${launcher[@]}" "$@"
  cmake --build "$dir" -j "$jobs"
}

# The normal build is compiled with the distribution's own flags (hardening, fortify),
# as a Debian package is: the tree the tests run in is then the tree the package is
# made from (scripts/package.sh build), and no third build is needed for it.
normal() {
  local flags=()
  if command -v dpkg-buildflags >/dev/null; then
    flags=(-DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
      -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)")
  fi
  configure_and_build build "${flags[@]}"
}
# The sanitizer build: -O1 and line tables only, which is all a sanitizer's report
# needs; it compiles in two thirds of the time of -O2 with full debug information.
asan() {
  configure_and_build build-asan -DTIRA_SANITIZE=ON -DTIRA_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
}

case "${1:-normal}" in
  normal) normal ;;
  asan) asan ;;
  all) normal; asan ;;
  *) echo "usage: $0 [normal|asan|all]" >&2; exit 2 ;;
esac
