#!/bin/sh
# Starts KordMavren from the desktop menu. The program reads KordMavren.con
# from its current folder and writes KordMavren.out there, so it runs in a
# per-user working folder, seeded with the shipped bearing data on first use.
set -eu

here=$(dirname "$(readlink -f "$0")")
prefix=$(readlink -f "$here/..")
data_home=${XDG_DATA_HOME:-"$HOME/.local/share"}
workdir="$data_home/KordMavren"

mkdir -p "$workdir"
if [ ! -e "$workdir/KordMavren.con" ]; then
  cp "$prefix/share/kordmavren/KordMavren.con" "$workdir/KordMavren.con"
fi
cd "$workdir"
exec "$prefix/lib/kordmavren/KordMavren" "$@"
