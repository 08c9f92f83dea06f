#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need
# (clang-format checks the code's style; librsvg2-bin renders the icon;
# lintian, appstream and desktop-file-utils check the package; poppler-utils
# reads the saved calculation report back; qt6-translations-l10n puts Qt's
# own dialogs in Russian; qt6-l10n-tools and qt6-tools-dev build the
# English translation (lupdate, lrelease and their CMake functions); qt6ct's
# colour schemes are the light and dark palettes the window is tried with;
# nlohmann-json3-dev reads and writes design files;
# shared-mime-info, xdg-utils and GIO's command from libglib2.0-bin tell the
# package's file type; bash-completion loads the command line's completion in
# its test and tells the package where completions go),
# asking apt-get only for the ones that are missing.
# `install-deps.sh fuzz` adds clang and its libFuzzer runtime, which only
# `make fuzz` needs.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev qt6ct
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core fonts-liberation2
  dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  dpkg-dev file
  librsvg2-bin lintian appstream desktop-file-utils
  poppler-utils
  nlohmann-json3-dev shared-mime-info xdg-utils libglib2.0-bin
  bash-completion
)
if [[ "${1:-}" == fuzz ]]; then packages+=(clang-14 libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root: run this command as root, or install sudo (as root: apt-get install sudo) and add yourself to the sudo group." >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
