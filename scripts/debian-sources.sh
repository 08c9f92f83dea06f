#!/usr/bin/env bash
# Prints, as one-line apt sources, the host's Debian 12 (bookworm) archive
# entries: bookworm, bookworm-updates and bookworm-security, read from
# /etc/apt/sources.list and /etc/apt/sources.list.d/ (both the one-line .list
# and the deb822 .sources format). Entries of other suites (third-party
# repositories, other releases) and disabled ones are left out, so a fresh
# root gets exactly the archive this machine uses, and no address is ever
# written into the project.
# Usage: debian-sources.sh [APT_ETC]   (default /etc/apt)
set -euo pipefail
etc=${1:-/etc/apt}

files=()
[[ -f "$etc/sources.list" ]] && files+=("$etc/sources.list")
for f in "$etc"/sources.list.d/*.list "$etc"/sources.list.d/*.sources; do
  [[ -f "$f" ]] && files+=("$f")
done
[[ ${#files[@]} -gt 0 ]] || exit 0

awk '
  function wanted(suite) { return suite ~ /^bookworm(-updates|-security)?$/ }
  # One deb822 stanza, written out as one-line entries.
  function flush(   i, j, nu, ns, u, s, opts) {
    if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no" && uris != "" && suites != "") {
      opts = (signed != "" ? " [signed-by=" signed "]" : "")
      nu = split(uris, u, " "); ns = split(suites, s, " ")
      for (i = 1; i <= nu; i++)
        for (j = 1; j <= ns; j++)
          if (wanted(s[j])) print "deb" opts " " u[i] " " s[j] " " comps
    }
    types = uris = suites = comps = signed = enabled = ""; field = ""
  }
  FNR == 1 { if (prev ~ /\.sources$/) flush(); prev = FILENAME }
  /^[ \t]*#/ { next }
  FILENAME ~ /\.sources$/ {
    if ($0 ~ /^[ \t]*$/) { flush(); next }
    if ($0 ~ /^[ \t]/) {  # continuation line: only multi-line Signed-By blocks use them
      next
    }
    name = tolower($1); sub(/:$/, "", name)
    value = $0; sub(/^[^:]*:[ \t]*/, "", value); gsub(/[ \t]+/, " ", value); sub(/ $/, "", value)
    if (name == "types") types = value
    else if (name == "uris") uris = value
    else if (name == "suites") suites = value
    else if (name == "components") comps = value
    else if (name == "signed-by") signed = (value ~ /^-----/ ? "" : value)  # an inline key: the root has its own
    else if (name == "enabled") enabled = value
    next
  }
  # One-line format: deb [options] URI suite components...
  $1 == "deb" {
    line = $0; sub(/^deb[ \t]+/, "", line)
    opts = ""
    if (line ~ /^\[/) { opts = substr(line, 1, index(line, "]")); line = substr(line, index(line, "]") + 1) }
    sub(/^[ \t]+/, "", line)
    n = split(line, w, /[ \t]+/)
    if (n >= 2 && wanted(w[2])) print "deb" (opts != "" ? " " opts : "") " " line
  }
  END { if (prev ~ /\.sources$/) flush() }
' "${files[@]}"
