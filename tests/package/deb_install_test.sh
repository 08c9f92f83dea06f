#!/bin/sh
# Builds the Debian package, unpacks it into a temporary root (never a
# system-wide install), starts its launcher headless with an empty home
# folder, and checks that the working folder is seeded, the window comes up
# and a calculation writes its table there.
# Arguments: the build folder, the preloaded window driver.
set -eu
build=$1
driver=$2

fail() { echo "FAIL: $*"; exit 1; }

cd "$build"
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack"; }
deb=$(ls -t kordmavren_*.deb | head -n 1)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root="$tmp/root"
dpkg-deb -x "$deb" "$root"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | grep -q 'libqt6widgets6' || fail "no Qt dependency"
echo "$depends" | grep -q 'fonts-liberation2' || fail "no font dependency"
for f in usr/bin/kordmavren usr/lib/kordmavren/KordMavren usr/share/kordmavren/KordMavren.con \
         usr/share/applications/kordmavren.desktop usr/share/icons/hicolor/32x32/apps/kordmavren.xpm; do
  [ -e "$root/$f" ] || fail "missing $f"
done
grep -qx 'Exec=kordmavren' "$root/usr/share/applications/kordmavren.desktop" || fail "desktop entry"

# Starts the launcher as a desktop menu would: a home folder and a clean
# environment; ASan builds need their runtime options kept.
launch() {
  env -i HOME="$1" ${2:+XDG_DATA_HOME="$2"} PATH=/usr/bin:/bin LC_ALL=C QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-}" LD_PRELOAD="$driver" "$root/usr/bin/kordmavren" >"$tmp/out.txt" 2>"$tmp/err.txt" ||
    { cat "$tmp/out.txt" "$tmp/err.txt"; fail "the program failed"; }
  cat "$tmp/out.txt"
}

check_workdir() {
  workdir=$1
  cmp -s "$workdir/KordMavren.con" "$root/usr/share/kordmavren/KordMavren.con" || fail "not seeded: $workdir"
  grep -qx 'window=Расчет диаметра шпинделя' "$tmp/out.txt" || fail "no window"
  grep -q '^Edit3=[0-9]' "$tmp/out.txt" || fail "no result"
  grep -qx 'Edit4=10' "$tmp/out.txt" || fail "iteration count"
  lines=$(grep -c "$(printf '\r')\$" "$workdir/KordMavren.out")
  [ "$lines" -eq 101 ] || fail "KordMavren.out has $lines lines"
}

home="$tmp/home"
mkdir -p "$home"
launch "$home" ""
check_workdir "$home/.local/share/KordMavren"

# A data file the user changed is kept on the next start.
printf '30\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n' >"$home/.local/share/KordMavren/KordMavren.con"
launch "$home" ""
head -c 2 "$home/.local/share/KordMavren/KordMavren.con" | grep -q '30' || fail "user data overwritten"

# XDG_DATA_HOME moves the working folder.
launch "$home" "$tmp/xdg"
check_workdir "$tmp/xdg/KordMavren"
echo "package test passed"
