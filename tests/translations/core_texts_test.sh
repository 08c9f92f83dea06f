#!/bin/bash
# Every text the core marks with KORD_TEXT has its English in the translation
# file, finished: lupdate, run over the core as for the translation file,
# finds no text the file lacks. The window's texts in the same file do not
# count here (lupdate, seeing only the core, sets them aside).
# Arguments: lupdate, the source folder.
set -u
lupdate=$1
source=$2

fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d) || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT
cp "$source/translations/kordmavren_en.ts" "$work/en.ts" || fail "no translation file"
cd "$source" || fail "no source folder $source"
"$lupdate" -tr-function-alias QT_TRANSLATE_NOOP+=KORD_TEXT -source-language ru_RU -target-language en_US \
  src/number src/model src/io src/calculation src/analysis -ts "$work/en.ts" >"$work/log" 2>&1 ||
  fail "lupdate failed: $(cat "$work/log")"
grep -q 'Found [1-9][0-9]* source text' "$work/log" || fail "lupdate found no core texts: $(cat "$work/log")"
if grep -q 'type="unfinished"' "$work/en.ts"; then
  echo "Core texts without finished English (lupdate ... -ts translations/kordmavren_en.ts adds them):"
  grep -B2 'type="unfinished"' "$work/en.ts" | grep '<source>'
  exit 1
fi
echo "Every core text has its English."
