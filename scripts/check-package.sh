#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as a user's machine
# meets it: the contents, the desktop entries and AppStream metadata, the udev rule;
# then, as root, installs it with apt-get (which also resolves its dependencies), runs
# the programs from their installed paths, removes it and checks nothing of it is left.
#
# It changes the machine while it runs (the package is installed for a minute), so
# scripts/test.sh runs it after the test suites, never beside them. A machine where it
# cannot install (not root, no apt-get, a tira package already installed) gets the
# checks that need no installing and a line saying what was skipped.
#
# Usage: scripts/check-package.sh [BUILD_DIR]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "package check: FAIL: $*" >&2; exit 1; }
note() { echo "package check: $*"; }

work=$(mktemp -d)
installed_by_us=0
new_packages=()
cleanup() {
  local status=$?
  if ((installed_by_us)); then
    # Leave the machine as it was, also when a check failed half-way.
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q tira "${new_packages[@]}" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

start=$SECONDS
deb=$(scripts/package.sh "${1:-build-package}" | tail -n 1)
[[ -f $deb ]] || fail "scripts/package.sh made no package"
deb=$(realpath "$deb")
note "built $deb in $((SECONDS - start)) s"

# What the package holds.
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
expected=(
  usr/bin/tira usr/bin/tira-updater usr/bin/tiractl
  usr/lib/udev/rules.d/70-tira.rules
  usr/share/applications/example.ulvaro.Tira.desktop
  usr/share/applications/example.ulvaro.TiraUpdater.desktop
  usr/share/metainfo/example.ulvaro.Tira.metainfo.xml
  usr/share/man/man1/tira.1.gz usr/share/man/man1/tira-updater.1.gz usr/share/man/man1/tiractl.1.gz
  usr/share/tira/TIRA_Skins/Main_Normal.bmp usr/share/tira/TIRA_Skins/NeoSansStd-Regular.otf
  usr/share/tira/TIRAUpdater_Skins/NeoSans-Light.otf
  usr/share/bash-completion/completions/tiractl
  usr/share/doc/tira/samples/firmware/long/config.ini usr/share/doc/tira/samples/firmware/short/config.ini
  usr/share/doc/tira/docs/architecture.md usr/share/doc/tira/docs/behaviour.md
  usr/share/kwin/scripts/tira-focus/metadata.json usr/share/kwin/scripts/tira-focus/contents/code/main.js
  usr/share/gnome-shell/extensions/tira-focus@ulvaro.example/metadata.json
  usr/share/gnome-shell/extensions/tira-focus@ulvaro.example/extension.js
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/example.ulvaro.Tira.png")
done
for file in "${expected[@]}"; do
  [[ -f $tree/$file ]] || fail "the package lacks /$file"
done
deps=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libudev1 qt6-qpa-plugins; do
  [[ $deps == *"$lib"* ]] || fail "the package does not depend on $lib (Depends: $deps)"
done
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
for script in postinst postrm; do
  grep -qx "./$script" <<<"$control_files" || fail "the package has no $script"
done

# Install it where this machine allows.
can_install=1
why=""
if [[ $(id -u) -ne 0 ]]; then
  can_install=0 why="not root"
elif ! command -v apt-get >/dev/null; then
  can_install=0 why="no apt-get"
elif [[ $(dpkg-query -W -f='${Status}' tira 2>/dev/null) == "install ok installed" ]]; then
  can_install=0 why="a tira package is already installed here and is left alone"
fi

root=$tree
if ((can_install)); then
  # Directories the package will create: they must go again with it.
  mapfile -t new_dirs < <(cd "$tree" && find . -mindepth 1 -type d | sed 's|^\.||' | while read -r d; do
    [[ -e $d ]] || echo "$d"; done)
  dpkg-query -W -f='${Package}\n' | sort >"$work/packages-before"
  installed_by_us=1
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get install $deb failed"; }
  dpkg-query -W -f='${Package}\n' | sort >"$work/packages-after"
  mapfile -t new_packages < <(comm -13 "$work/packages-before" "$work/packages-after" | grep -vx tira || true)
  ((${#new_packages[@]} == 0)) || note "apt-get installed dependencies: ${new_packages[*]} (removed again at the end)"
  dpkg -L tira >"$work/files"
  root=""
  note "installed with apt-get"
else
  note "SKIPPED installing, running from the installed paths and removing: $why; the package's contents are checked unpacked instead"
fi

# The programs, from where the package put them.
export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$work/run"
version=$(dpkg-deb -f "$deb" Version)
[[ $("$root/usr/bin/tira" --version) == "tira $version" ]] || fail "tira --version does not say $version"
[[ $("$root/usr/bin/tira-updater" --version) == tira-updater* ]] || fail "tira-updater --version"
devices=$("$root/usr/bin/tiractl" devices) || fail "tiractl devices failed"
grep -q "22D4:130C" <<<"$devices" || fail "tiractl devices lists no TIRA: $devices"
if ((can_install)); then
  # The installed configuration program finds its skin in share/tira: it starts in the
  # tray, answers --quit and ends with 0. Without its skin it would stop at "ui load
  # failed!" and not end.
  args=(--device "sim:$work/mouse.state" --clock virtual --data-dir "$work/tira")
  /usr/bin/tira "${args[@]}" --hidden >"$work/tira.log" 2>&1 &
  tira_pid=$!
  for _ in $(seq 100); do ls "$work/run"/tira-*.socket >/dev/null 2>&1 && break; sleep 0.1; done
  timeout 10 /usr/bin/tira "${args[@]}" --quit || fail "the installed tira did not answer --quit"
  for _ in $(seq 100); do kill -0 "$tira_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$tira_pid" 2>/dev/null; then
    kill -9 "$tira_pid"
    cat "$work/tira.log" >&2
    fail "the installed tira did not end after --quit (did it find its skin in /usr/share/tira?)"
  fi
  wait "$tira_pid" || fail "the installed tira did not end with 0"
fi
# Autostart is the user's choice: the package writes no entry; tira --autostart on does.
autostart=$work/config/autostart/example.ulvaro.Tira.desktop
[[ ! -e $tree/etc/xdg/autostart ]] || fail "the package starts tira for every user (etc/xdg/autostart)"
"$root/usr/bin/tira" --autostart on >/dev/null || fail "tira --autostart on"
grep -qx "Exec=$root/usr/bin/tira --hidden" "$autostart" || fail "the autostart entry does not start $root/usr/bin/tira --hidden"
desktop-file-validate "$autostart" || fail "desktop-file-validate $autostart"
"$root/usr/bin/tira" --autostart off >/dev/null && [[ ! -e $autostart ]] || fail "tira --autostart off"

# tiractl's completion loads in bash and completes a command.
offered=$(bash -c 'source "$1"; COMP_WORDS=(tiractl fir); COMP_CWORD=1; _tiractl; echo "${COMPREPLY[*]}"' \
  sh "$root/usr/share/bash-completion/completions/tiractl") || fail "the bash completion does not load"
[[ $offered == firmware ]] || fail "the bash completion offers \"$offered\" for tiractl fir"

# The desktop's view of it.
for entry in "$root"/usr/share/applications/example.ulvaro.*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/example.ulvaro.Tira.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
if command -v udevadm >/dev/null && udevadm verify --help >/dev/null 2>&1; then
  udevadm verify "$root/usr/lib/udev/rules.d/70-tira.rules" || fail "udevadm verify"
else
  note "SKIPPED udevadm verify: this udev has no verify command (systemd 253 and later have it)"
fi

if ((can_install)); then
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q tira "${new_packages[@]}" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get purge tira failed"; }
  installed_by_us=0
  [[ $(dpkg-query -W -f='${Status}' tira 2>/dev/null) != *"ok installed" ]] || fail "tira is still installed"
  while read -r path; do
    [[ -d $path && ! -L $path ]] && continue # shared folders (/usr/share, ...) stay
    [[ ! -e $path ]] || fail "$path is left after removing the package"
  done <"$work/files"
  for dir in "${new_dirs[@]}"; do
    [[ ! -e $dir ]] || fail "$dir is left after removing the package"
  done
  note "removed; none of its $(wc -l <"$work/files") paths is left"
fi
note "passed in $((SECONDS - start)) s"
