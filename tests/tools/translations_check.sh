#!/usr/bin/env bash
# Fails when the English translation source lags behind the program's texts:
# lupdate, run as scripts/update-translations.sh runs it, over a copy of
# translations/kordmavren_en.ts finds a text with no English (new, or left
# unfinished), an entry whose text the sources no longer have, or an English
# that drops or adds a placeholder (%1, %2, ...).
# Usage: translations_check.sh SOURCE_DIR [LUPDATE]
set -euo pipefail
root="$1"
lupdate="${2:-/usr/lib/qt6/bin/lupdate}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/translations/kordmavren_en.ts" "$work/"
"$root/scripts/update-translations.sh" "$work/kordmavren_en.ts" "$lupdate"
python3 - "$work/kordmavren_en.ts" <<'PY'
import re
import sys
import xml.etree.ElementTree as ET

problems = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        english = translation.text or "" if translation is not None else ""
        where = f"{name}: {source!r}"
        if kind == "unfinished":
            problems.append(f"no English (new or unfinished) for {where}")
        elif kind in ("vanished", "obsolete"):
            problems.append(f"no longer in the sources: {where}")
        elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", english)):
            problems.append(f"placeholders differ in {english!r} for {where}")
if problems:
    print("translations/kordmavren_en.ts lags behind the sources; run scripts/update-translations.sh,",
          "translate what it marks, and remove the vanished entries:", file=sys.stderr)
    for problem in problems:
        print("  " + problem, file=sys.stderr)
    sys.exit(1)
print("Every text has its English.")
PY
