#!/usr/bin/env bash
# The clean-machine check behind `make test-fresh`: runs the README's
# `make test` on a freshly made Debian 12 root, as a new user would, in a
# clean clone of the committed HEAD.
#
# The fresh machine is mmdebstrap's minbase (Essential and required packages
# plus apt) with ca-certificates, git, make and sudo, and the Russian locale
# the program is written for; a user "dev" with password-less sudo runs the
# commands under LANG=ru_RU.UTF-8. The Debian archive is the host's own, read
# from its apt sources at run time. The base root is cached as a tarball, and
# downloaded .deb files are kept for the next run; everything else is made
# anew each time.
#
# Two steps, each in namespaces of its own (mount, PID, UTS, IPC):
#   1. `make deps`, with the host's network, so apt can download;
#   2. `make test` (which checks the set-up again and finds nothing missing),
#      in a network namespace of its own with only a loopback, so the test
#      suite's Xvfb and D-Bus can never meet the host's, and nothing in it
#      reaches the network.
# Mounts live only inside those namespaces and vanish with them; the root is
# removed on every exit, interrupted or not. Must run as root.
#
# Usage: scripts/fresh-machine-check.sh [--timeout SECONDS] [--refresh] [--keep]
#   --timeout  limit for the whole check (default 3600)
#   --refresh  make the cached base root again
#   --keep     keep the root afterwards (its path is printed)
# Environment: FRESH_CHECK_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/kordmavren-fresh-check),
# TMPDIR for the root. CI=true is passed on, so a skipped test fails there too.
set -euo pipefail

timeout_seconds=3600
refresh=false
keep=false
while [[ $# -gt 0 ]]; do
  case "$1" in
    --timeout) timeout_seconds=$2; shift 2 ;;
    --refresh) refresh=true; shift ;;
    --keep) keep=true; shift ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "fresh-machine-check: unknown option $1" >&2; exit 2 ;;
  esac
done

say() { echo "fresh-machine-check: $*" >&2; }
die() { say "$*"; exit 3; }

[[ $(id -u) -eq 0 ]] || die "must run as root (it makes a chroot and namespaces): sudo make test-fresh"
here=$(cd "$(dirname "$0")" && pwd)
repo=$(git rev-parse --show-toplevel)  # the checkout this is run in
head=$(git -C "$repo" rev-parse HEAD)
if [[ -n $(git -C "$repo" status --porcelain --untracked-files=no) ]]; then
  say "uncommitted changes are not part of the check: it tests $head"
fi

# Host tools.
if ! command -v mmdebstrap >/dev/null; then
  say "installing mmdebstrap"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null ||
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null; } ||
    die "mmdebstrap could not be installed"
fi
for tool in unshare chroot runuser ip hostname tar timeout; do
  command -v "$tool" >/dev/null || die "$tool is missing on this machine"
done

cache=${FRESH_CHECK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kordmavren-fresh-check}
mkdir -p "$cache/debs/partial"

sources=$("$here/debian-sources.sh")
[[ -n "$sources" ]] || die "this machine's apt sources name no Debian 12 (bookworm) archive"
base_packages=ca-certificates,git,make,sudo,locales
key=$(printf '%s\n' "minbase" "$base_packages" "$sources" "$(dpkg --print-architecture)" | sha256sum | cut -c1-16)
base="$cache/base-$key.tar"

if $refresh || [[ ! -f "$base" ]]; then
  say "making the base root (minbase + $base_packages)"
  rm -f "$cache"/base-*.tar "$cache"/base-*.tar.partial
  # In a mount namespace of its own, so that nothing it mounts can outlive it.
  printf '%s\n' "$sources" |
    unshare --mount --propagation private mmdebstrap --quiet --format=tar --variant=minbase --include="$base_packages" \
      --customize-hook='echo "ru_RU.UTF-8 UTF-8" >"$1/etc/locale.gen"' \
      --customize-hook='chroot "$1" locale-gen >/dev/null' \
      bookworm "$base.partial" - || die "mmdebstrap failed"
  mv "$base.partial" "$base"
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/kordmavren-fresh.XXXXXX")
root="$work/root" enter="$work/enter"
mkdir "$root"
child=""
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  # Killing unshare takes its whole PID namespace, and with it every mount.
  if [[ -n "$child" ]] && kill -0 "$child" 2>/dev/null; then
    kill -TERM "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  if $keep; then say "root kept at $root"; else rm -rf --one-file-system "$work"; fi
  exit "$status"
}
trap cleanup EXIT
trap 'say "interrupted"; exit 130' INT TERM HUP

tar -xf "$base" -C "$root"
echo fresh-debian >"$root/etc/hostname"
printf '127.0.0.1\tlocalhost\n127.0.1.1\tfresh-debian\n::1\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
tr -d '-' </proc/sys/kernel/random/uuid >"$root/etc/machine-id"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
chroot "$root" useradd --create-home --shell /bin/bash --uid 1000 dev
echo 'dev ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/dev"
chmod 0440 "$root/etc/sudoers.d/dev"
git clone --quiet --no-hardlinks "$repo" "$root/home/dev/kordmavren"
git -C "$root/home/dev/kordmavren" checkout --quiet --detach "$head"
chroot "$root" chown -R dev:dev /home/dev/kordmavren

# What each step runs inside its namespaces: a /dev of its own, /proc of the
# new PID namespace, a read-only /sys, the .deb cache, then the command as
# "dev" in the clone.
cat >"$enter" <<'EOF'
#!/bin/bash
set -eu
root=$1 debs=$2 network=$3; shift 3
hostname fresh-debian
if [ "$network" = own ]; then ip link set lo up; fi
mount -t tmpfs -o mode=0755,nosuid dev "$root/dev"
for node in null zero full random urandom tty; do
  touch "$root/dev/$node" && mount --bind "/dev/$node" "$root/dev/$node"
done
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
for n in 0 1 2; do ln -s "/proc/self/fd/$n" "$root/dev/$(echo stdin stdout stderr | cut -d' ' -f$((n + 1)))"; done
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys" 2>/dev/null || mount --rbind -o ro /sys "$root/sys"
mount --bind "$debs" "$root/var/cache/apt/archives"
chroot "$root" chown _apt:root /var/cache/apt/archives/partial
exec chroot "$root" runuser -u dev -- env -i HOME=/home/dev USER=dev LOGNAME=dev SHELL=/bin/bash \
  PATH=/usr/local/bin:/usr/bin:/bin LANG=ru_RU.UTF-8 TERM=dumb ${CI:+CI=$CI} \
  bash -c 'cd ~/kordmavren && exec "$@"' step "$@"
EOF
chmod +x "$enter"

deadline=$((SECONDS + timeout_seconds))
# step NAME host|own COMMAND...: the network is the host's or a loopback of its own.
step() {
  local name=$1 network=$2; shift 2
  local options=()
  [[ $network == own ]] && options+=(--net)
  local left=$((deadline - SECONDS))
  ((left > 0)) || { say "time limit reached before $name"; return 124; }
  say "$name: $*"
  local status=0
  timeout --kill-after=30 "$left" \
    unshare --mount --propagation private --pid --fork --kill-child --uts --ipc "${options[@]}" \
    "$enter" "$root" "$cache/debs" "$network" "$@" </dev/null &
  child=$!
  wait "$child" || status=$?
  child=""
  [[ $status -eq 124 ]] && say "$name ran out of time"
  return "$status"
}

start=$SECONDS
step "set-up, with the network" host make deps
step "the README's make test, with only a loopback" own make test
say "passed in $((SECONDS - start)) s (commit $head)"
