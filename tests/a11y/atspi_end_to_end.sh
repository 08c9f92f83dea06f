#!/bin/sh
# The program on the real accessibility bus: under Xvfb, inside a private
# session bus, atspi_end_to_end.py finds the input fields by their names,
# types with real key events, presses "Расчет" and reads the result. The
# expected result comes from the same inputs set directly in the window on
# the offscreen platform. Skipped (77) when no session bus can be started or
# the accessibility packages are missing, except in CI, where that fails.
# Arguments: the program, the preloaded window driver, the bearing data file.
set -eu
program=$1
driver=$2
data=$3
here=$(cd "$(dirname "$0")" && pwd)
# The system Python: it has the AT-SPI bindings that Debian packages.
python=/usr/bin/python3

# In CI (CI=true) a skip is a failure: it would hide a missing package.
skip() {
  if [ "${CI:-}" = true ]; then echo "FAILED (a skip is a failure in CI): $*"; exit 1; fi
  echo "SKIPPED: $*"; exit 77
}
fail() { echo "FAILED: $*"; exit 1; }

for tool in dbus-run-session xvfb-run "$python"; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null ||
  skip "the AT-SPI bindings are missing: install python3-pyatspi and gir1.2-atspi-2.0"
dbus-run-session -- true >/dev/null 2>&1 || skip "no session bus can be started (dbus-run-session failed)"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/reference" "$tmp/work"
cp "$data" "$tmp/reference/KordMavren.con"
cp "$data" "$tmp/work/KordMavren.con"

# The C locale's decimal separator is the point, in both runs; the window
# speaks Russian, as on a Russian desktop (LANGUAGE), whose texts the check
# reads. Each run has settings of its own, never the user's.
(cd "$tmp/reference" && env LC_ALL=C LANGUAGE=ru XDG_CONFIG_HOME="$tmp/reference/config" QT_QPA_PLATFORM=offscreen \
   LD_PRELOAD="$driver" \
   ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$program") >"$tmp/reference.txt" ||
  { cat "$tmp/reference.txt"; fail "the reference run failed"; }
field() { sed -n "s/^$1=//p" "$tmp/reference.txt"; }
j=$(field Edit1) eps=$(field Edit2) diameter=$(field Edit3) iterations=$(field Edit4)
[ -n "$diameter" ] && [ -n "$iterations" ] || { cat "$tmp/reference.txt"; fail "the reference run showed no result"; }
echo "reference: J=$j Eps=$eps gives $diameter after $iterations iterations"

# Xvfb outside the session bus, so that the accessibility services the bus
# starts see the display and can type on it.
status=0
LC_ALL=C LANGUAGE=ru timeout 90 xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-run-session -- "$python" "$here/atspi_end_to_end.py" "$program" "$tmp/work" "$j" "$eps" "$diameter" "$iterations" ||
  status=$?
[ "$status" -ne 77 ] || skip "the accessibility bus could not be reached (see above)"
exit "$status"
