#!/bin/sh
# The desktop launcher in an installed layout of its own (bin/, lib/kordmavren/,
# share/kordmavren/ under a temporary prefix), started with a clean
# environment as the menu starts it and the window driver preloaded. Which
# working folder it chooses, and that every failure, its own or the
# program's, reaches the user in the error box and ends with status 1.
# Arguments: the launcher script, the built program, the preloaded window
# driver, the shipped bearing data file.
# And that the program is told the folder the launcher was started in, for
# a file named on the command line by a relative path.
# The cases' set-up commands are quoted to expand in their own folders:
# shellcheck disable=SC2016
set -eu
launcher=$(readlink -f "$1")
program=$(readlink -f "$2")
driver=$(readlink -f "$3")
data=$(readlink -f "$4")

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
mkdir -p "$prefix/bin" "$prefix/lib/kordmavren" "$prefix/share/kordmavren"
cp "$launcher" "$prefix/bin/kordmavren"
chmod +x "$prefix/bin/kordmavren"
ln -s "$program" "$prefix/lib/kordmavren/KordMavren"
cp "$data" "$prefix/share/kordmavren/KordMavren.con"

# Starts the launcher in the folder $cwd with HOME=$1 and XDG_DATA_HOME=$2
# ("-" leaves it unset), on a Russian desktop (LANGUAGE) with the C locale's
# numbers. Sets $status; the program's output is in $out.
launch() {
  out=$tmp/out.txt
  set -- env -i HOME="$1" ${2:+XDG_DATA_HOME="$2"} PATH=/usr/bin:/bin LC_ALL=C LANGUAGE=ru QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-}" LD_PRELOAD="$driver" timeout 30 "$prefix/bin/kordmavren"
  status=0
  (cd "$cwd" && "$@") >"$out" 2>"$tmp/err.txt" || status=$?
}
field() { sed -n "s/^$1=//p" "$out"; }

# A fresh home and current folder for each case; $w is the working folder
# the launcher makes there when XDG_DATA_HOME is unset.
next_case() {
  n=$((${n:-0} + 1))
  cwd=$tmp/case$n
  home=$cwd/home
  w=$home/.local/share/KordMavren
  mkdir -p "$home"
  echo "--- $1"
}

# Working folders: the program opens there, seeded, and calculates, told
# the folder it was started from, which it keeps from what it starts.
# Arguments: case name, HOME, XDG_DATA_HOME or "", the folder expected.
expect_runs_in() {
  launch "$2" "$3"
  if [ "$status" -ne 0 ] || [ "$(field window)" != "Расчет диаметра шпинделя" ] || [ -z "$(field Edit3)" ]; then
    cat "$out" "$tmp/err.txt"
    fail "$1: the program did not calculate (status $status)"
  elif ! cmp -s "$4/KordMavren.con" "$data" || [ ! -f "$4/KordMavren.out" ]; then
    fail "$1: not run in $4"
  fi
  [ -z "$(field box.text)" ] || fail "$1: unexpected error box: $(field box.text)"
  caller=$(field caller_folder.at_start)
  [ "$caller" = "$(cd "$cwd" && pwd -P)" ] || fail "$1: caller's folder '$caller', not $cwd"
  [ "$(field caller_folder.kept)" = no ] || fail "$1: the caller's folder left in the program's environment"
}

next_case "XDG_DATA_HOME unset"
expect_runs_in "unset" "$home" "" "$w"

next_case "XDG_DATA_HOME absolute"
expect_runs_in "absolute" "$home" "$cwd/xdg" "$cwd/xdg/KordMavren"

for xdg in relative/data -m777; do
  next_case "XDG_DATA_HOME $xdg: relative, so ignored"
  expect_runs_in "$xdg" "$home" "$xdg" "$w"
  [ ! -e "$cwd/$xdg" ] || fail "$xdg: made $cwd/$xdg"
done

next_case "a relative home that reads like an option"
expect_runs_in "home -home" "-home" "" "$cwd/-home/.local/share/KordMavren"

# Failures: the error box with the application's title, the stop icon and
# OK, then status 1 with no window. Arguments: case name, a command that
# breaks the working folder $w, the start of the box's text, a text it must
# hold.
expect_error_box() {
  mkdir -p "$home/.local/share"
  eval "$2"
  launch "$home" ""
  [ "$status" -eq 1 ] || fail "$1: status $status, not 1"
  [ -z "$(field window)" ] || fail "$1: the window opened"
  [ "$(field box.caption)" = "Расчет диаметра шпинделя" ] || fail "$1: caption '$(field box.caption)'"
  [ "$(field box.icon)" = stop ] || fail "$1: icon $(field box.icon)"
  [ "$(field box.buttons)" = 1 ] || fail "$1: $(field box.buttons) buttons"
  text=$(field box.text)
  case $text in
    "$3"*"$4"*) echo "box: $text" ;;
    *) cat "$out" "$tmp/err.txt"; fail "$1: box text '$text'" ;;
  esac
}

next_case "working folder a dangling symlink"
expect_error_box "dangling folder" 'ln -s "$cwd/gone" "$w"' "KordMavren: cannot prepare the working folder: " "$w"

next_case "working folder a plain file"
expect_error_box "file for folder" ': >"$w"' "KordMavren: cannot prepare the working folder: " "$w"

next_case "data home a plain file"
expect_error_box "file for data home" 'rmdir "$home/.local/share"; : >"$home/.local/share"' \
  "KordMavren: cannot prepare the working folder: " "$home/.local/share"

next_case "KordMavren.con a dangling symlink"
expect_error_box "dangling data" 'mkdir "$w"; ln -s "$cwd/gone" "$w/KordMavren.con"' \
  "KordMavren: cannot prepare the working folder: " "$w/KordMavren.con"

next_case "KordMavren.con a folder: the program's own failure"
expect_error_box "folder for data" 'mkdir -p "$w/KordMavren.con"' \
  'KordMavren: cannot read "KordMavren.con": File access denied.' ""

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "launcher test passed"
