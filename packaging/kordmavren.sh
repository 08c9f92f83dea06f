#!/bin/sh
# Starts KordMavren from the desktop menu. The program reads KordMavren.con
# from its current folder and writes KordMavren.out there, so it runs in a
# per-user working folder, seeded with the shipped bearing data on first use.
set -eu

here=$(dirname -- "$(readlink -f -- "$0")")
prefix=$(readlink -f -- "$here/..")
program=$prefix/lib/kordmavren/KordMavren

# The menu starts this without a terminal, so a message on standard error
# would never be seen: the program starts anyway, shows the reason in its
# error box (as it does when it cannot read its data) and ends.
fail() {
  KORDMAVREN_LAUNCH_FAILURE=$1
  export KORDMAVREN_LAUNCH_FAILURE
  exec "$program"
}
# Runs a command; its message becomes the reason when it fails.
try() {
  reason=$("$@" 2>&1) || fail "${reason:-$* failed}"
}

# A relative XDG_DATA_HOME is invalid and ignored, as the base-directory
# rules say.
case ${XDG_DATA_HOME-} in
  /*) data_home=$XDG_DATA_HOME ;;
  *) data_home=$HOME/.local/share ;;
esac
workdir=$data_home/KordMavren

try mkdir -p -- "$workdir"
if [ ! -e "$workdir/KordMavren.con" ]; then
  try cp -- "$prefix/share/kordmavren/KordMavren.con" "$workdir/KordMavren.con"
fi
# A file named by a relative path is the caller's, not the working folder's:
# the program looks for it where the launcher was started.
KORDMAVREN_CALLER_FOLDER=${PWD-}
export KORDMAVREN_CALLER_FOLDER
try cd -- "$workdir"  # in a subshell: only to catch its message
cd -- "$workdir"
exec "$program" "$@"
