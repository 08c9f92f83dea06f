#!/bin/sh
# Builds the Debian package and checks it with Debian's own tools where they
# are installed (lintian, appstreamcli, desktop-file-validate: no error, no
# warning), and that both programs are hardened. Then unpacks it into a
# temporary root (never a system-wide install), checks that the desktop knows
# a design file's type from it and opens such files with the program, starts
# its launcher headless with an empty home folder, and checks that the working
# folder is seeded, the window comes up and a calculation writes its table
# there; and that the command line, without Qt, calculates the same design
# from the shipped data to the same result.
# Arguments: the build folder, the preloaded window driver.
set -eu
# The tools' messages are read below: untranslated, whatever the user's language.
LC_ALL=C
export LC_ALL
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
dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-translations-l10n' || fail "Qt's translations not recommended"
dpkg-deb -f "$deb" Description | grep -q 'kordmavren-calc runs the same calculation from the command' ||
  fail "the description does not tell of the command line"
id=org.example.kordmavren
for f in usr/bin/kordmavren usr/lib/kordmavren/KordMavren usr/lib/kordmavren/plots/libkordplots.so usr/share/kordmavren/KordMavren.con \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml usr/share/mime/packages/$id.xml \
         usr/share/icons/hicolor/scalable/apps/kordmavren.svg \
         usr/share/doc/kordmavren/copyright usr/share/doc/kordmavren/changelog.gz \
         usr/share/man/man1/kordmavren.1.gz usr/share/man/ru/man1/kordmavren.1.gz \
         usr/bin/kordmavren-calc usr/share/man/man1/kordmavren-calc.1.gz usr/share/man/ru/man1/kordmavren-calc.1.gz \
         usr/share/bash-completion/completions/kordmavren-calc; do
  [ -e "$root/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/kordmavren.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "icon $size: $(file "$png")"
done
desktop=$root/usr/share/applications/$id.desktop
grep -qx 'Exec=kordmavren %f' "$desktop" || fail "desktop entry"
grep -qx 'Icon=kordmavren' "$desktop" || fail "desktop icon"

# Hardened: stack protector, full RELRO with immediate binding, PIE. The
# sanitizer build leaves the hardening flags out (KORD_HARDENING=OFF).
calc=$root/usr/bin/kordmavren-calc
hardened=false
grep -q '^KORD_HARDENING:BOOL=ON$' CMakeCache.txt && hardened=true
plots=$root/usr/lib/kordmavren/plots/libkordplots.so
for program in "$root/usr/lib/kordmavren/KordMavren" "$calc" "$plots"; do
  name=${program##*/}
  if $hardened; then
    readelf -d "$program" | grep -q 'BIND_NOW' || fail "$name: no BIND_NOW"
    readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "$name: no RELRO"
    [ "$program" = "$plots" ] || readelf -d "$program" | grep -q 'Flags:.*PIE' || fail "$name: not PIE"
    readelf --dyn-syms -W "$program" | grep -q '__stack_chk_fail' || fail "$name: no stack protector"
  fi
  ! readelf -S -W "$program" | grep -q ' \.comment ' || fail "$name: a .comment section is left"
done
$hardened || echo "not a hardened build: hardening not checked"
# The charts and the report are opened when first needed: the window itself
# does not link Qt Charts or Qt Print Support; the package depends on them for
# the library.
! readelf -d "$root/usr/lib/kordmavren/KordMavren" | grep -qi 'charts\|printsupport' ||
  fail "the window links Qt Charts or Qt Print Support"
echo "$depends" | grep -q 'libqt6charts6' || fail "no Qt Charts dependency"
# The command line starts without Qt.
needed=$(readelf -d "$calc" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "kordmavren-calc needs:" $needed
[ -n "$needed" ] || fail "kordmavren-calc: no NEEDED entries read"
! echo "$needed" | grep -qi 'qt' || fail "kordmavren-calc needs Qt"

# Debian's checks, where installed (make test's set-up installs them). A
# tag overridden in the package, with its reason, is not counted.
checked() {
  echo "--- $*"
  "$@" >"$tmp/check.txt" 2>&1 || { cat "$tmp/check.txt"; fail "$1"; }
  cat "$tmp/check.txt"
}
if command -v lintian >/dev/null; then
  checked lintian --fail-on error,warning --display-info "$deb"
  ! grep -E '^[EWI]: ' "$tmp/check.txt" | grep -Eq 'binary-has-unneeded-section' || fail "lintian: .comment"
  if $hardened; then
    ! grep -E '^[EWI]: ' "$tmp/check.txt" | grep -q 'hardening' || fail "lintian: hardening"
  fi
  grep -Eq '^[EW]: ' "$tmp/check.txt" && fail "lintian"
else
  echo "lintian is not installed: not run"
fi
if command -v appstreamcli >/dev/null; then
  checked appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
  grep -Eq '^[EW]: ' "$tmp/check.txt" && fail "appstreamcli"
else
  echo "appstreamcli is not installed: not run"
fi
if command -v desktop-file-validate >/dev/null; then
  checked desktop-file-validate "$desktop"
  [ -s "$tmp/check.txt" ] && fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed: not run"
fi

# A saved design file, as the desktop sees it once shared-mime-info's
# trigger has built the database. xdg-mime asks GIO as it does under GNOME:
# with no desktop at all it would ask file(1), which reads no MIME database.
update-mime-database "$root/usr/share/mime" >"$tmp/mime.txt" 2>&1 || { cat "$tmp/mime.txt"; fail "update-mime-database"; }
command -v gio >/dev/null || fail "gio is not installed (libglib2.0-bin): xdg-mime cannot ask the MIME database"
mkdir -p "$tmp/desktop-home" "$tmp/designs"
printf '{\n  "format": "kordmavren-design"\n}\n' >"$tmp/designs/bracket.kordmavren"
desktop_answer() {
  env -i HOME="$tmp/desktop-home" PATH=/usr/bin:/bin XDG_CURRENT_DESKTOP=GNOME \
    XDG_DATA_DIRS="$root/usr/share:/usr/share" xdg-mime query "$@"
}
type=$(desktop_answer filetype "$tmp/designs/bracket.kordmavren")
[ "$type" = application/x-kordmavren ] || fail "a design file taken for '$type'"
opener=$(desktop_answer default application/x-kordmavren)
[ "$opener" = "$id.desktop" ] || fail "a design file opened with '$opener'"
echo "a design file: $type, opened with $opener"

# Starts the launcher as a desktop menu would: a home folder and a clean
# environment, a Russian desktop (LANGUAGE) with the C locale's numbers; ASan
# builds need their runtime options kept.
launch() {
  env -i HOME="$1" ${2:+XDG_DATA_HOME="$2"} PATH=/usr/bin:/bin LC_ALL=C LANGUAGE=ru QT_QPA_PLATFORM=offscreen \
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
window_diameter=$(sed -n 's/^Edit3=//p' "$tmp/out.txt")

# The command line from the unpacked root, in an empty folder of its own,
# with the shipped data: the window's design gives the window's result, and
# no file is written.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$calc" --version)" = "kordmavren-calc $version" ] || fail "kordmavren-calc --version: $("$calc" --version)"
mkdir "$tmp/calc"
(cd "$tmp/calc" && "$calc" --data "$root/usr/share/kordmavren/KordMavren.con" --stiffness 100 --precision 0.1 \
  --format csv >"$tmp/calc.csv" 2>"$tmp/calc-err.txt") || { cat "$tmp/calc.csv" "$tmp/calc-err.txt"; fail "kordmavren-calc"; }
cat "$tmp/calc.csv"
[ -s "$tmp/calc-err.txt" ] && { cat "$tmp/calc-err.txt"; fail "kordmavren-calc wrote to standard error"; }
expected=$(printf '100,0.1,3,3,0,lagrange,bisection,method,210000,%s,10,\r' "$window_diameter")
[ "$(sed -n 2p "$tmp/calc.csv")" = "$expected" ] || fail "kordmavren-calc's result differs from the window's $window_diameter"
[ -z "$(ls -A "$tmp/calc")" ] || fail "kordmavren-calc wrote a file: $(ls -A "$tmp/calc")"

# A data file the user changed is kept on the next start.
printf '30\r\n45\r\n60\r\n60\r\n110\r\n150\r\n100\r\n220\r\n330\r\n' >"$home/.local/share/KordMavren/KordMavren.con"
launch "$home" ""
head -c 2 "$home/.local/share/KordMavren/KordMavren.con" | grep -q '30' || fail "user data overwritten"

# XDG_DATA_HOME moves the working folder.
launch "$home" "$tmp/xdg"
check_workdir "$tmp/xdg/KordMavren"
echo "package test passed"
