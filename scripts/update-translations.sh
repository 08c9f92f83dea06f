#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: the
# window's forms, the texts of src/ui/common/texts.h and the core's texts marked with
# KORD_TEXT. New texts come in unfinished, for a translator to fill in with
# Qt Linguist; texts no longer in the sources are marked vanished.
# Usage: update-translations.sh [TS_FILE] [LUPDATE]
#   TS_FILE  the file to update; translations/kordmavren_en.ts by default
#   LUPDATE  the lupdate to run; Debian's Qt 6 one by default
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ts="$(realpath "${1:-$root/translations/kordmavren_en.ts}")"
lupdate="${2:-/usr/lib/qt6/bin/lupdate}"
cd "$root"
"$lupdate" -silent -locations none -extensions cpp,h,ui \
  -tr-function-alias QT_TRANSLATE_NOOP+=KORD_TEXT \
  -source-language ru_RU -target-language en_US \
  src -ts "$ts"
