#!/bin/bash
# The bash completion of kordmavren-calc, loaded as bash-completion loads it,
# asked for command lines split into words as readline splits them. Checks
# the offered options against the program's own --help, the lists' values
# and which files are offered for the design, the data and the table.
# Arguments: the completion file, the program.
set -u
completion=$1
program=$2

fail() { echo "FAIL: $*"; exit 1; }

framework=/usr/share/bash-completion/bash_completion
[ -r "$framework" ] || fail "bash-completion is not installed (scripts/install-deps.sh installs it)"
# shellcheck source=/dev/null
. "$framework"
# shellcheck source=/dev/null
. "$completion"
complete -p kordmavren-calc >/dev/null 2>&1 || fail "the completion does not register for kordmavren-calc"

# Sets COMP_LINE, COMP_POINT, COMP_WORDS and COMP_CWORD for a line with the
# cursor at its end, as readline would: words end at blanks, and a run of
# COMP_WORDBREAKS characters other than blanks ('=', ':') is a word of its own.
split_like_readline() {
  COMP_LINE=$1
  COMP_POINT=${#1}
  COMP_WORDS=()
  local word="" kind="" c i
  local breaks=${COMP_WORDBREAKS//[[:space:]\"\']/}
  for ((i = 0; i < ${#1}; i++)); do
    c=${1:i:1}
    if [[ $c == [[:space:]] ]]; then
      [[ -n $word ]] && COMP_WORDS+=("$word")
      word="" kind=""
    elif [[ $breaks == *"$c"* ]]; then
      [[ $kind == text && -n $word ]] && { COMP_WORDS+=("$word"); word=""; }
      word+=$c kind=break
    else
      [[ $kind == break ]] && { COMP_WORDS+=("$word"); word=""; }
      word+=$c kind=text
    fi
  done
  COMP_WORDS+=("$word")  # the word at the cursor, empty after a blank
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
}

# The completions offered at the end of the line, sorted, one line each.
offered() {
  split_like_readline "$1"
  COMPREPLY=()
  _kordmavren_calc kordmavren-calc "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

# Every option the program's --help lists.
from_help=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | LC_ALL=C sort -u)
[ -n "$from_help" ] || fail "no options in '$program --help'"

# A folder with a file of each kind the program reads or writes, and one it
# does not; a subfolder is offered wherever files are.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || fail "cd"
mkdir designs
touch KordMavren.con other.CON KordMavren.out bracket.kordmavren 'two words.kordmavren' -- -dash.kordmavren notes.txt

failures=0
expect() {
  local line=$1 want got
  want=$(printf '%s\n' "${@:2}" | LC_ALL=C sort | sed '/^$/d')
  got=$(offered "$line")
  if [[ $got != "$want" ]]; then
    echo "FAIL: '$line'"
    echo "  offered:  $(echo $got)"
    echo "  expected: $(echo $want)"
    failures=$((failures + 1))
  fi
}

expect 'kordmavren-calc --so' --solver
expect 'kordmavren-calc --st' --stiffness
expect 'kordmavren-calc --rear ' 1,1 2 3
expect 'kordmavren-calc --front 1,1' 1,1 1,1,1
expect 'kordmavren-calc --front=2' 2,2
expect 'kordmavren-calc --method=' lagrange newton linear
expect 'kordmavren-calc --solver i' iteration
expect 'kordmavren-calc --format ' text csv json
expect 'kordmavren-calc --format=c' csv
expect 'kordmavren-calc --bore 2' 20 25
expect 'kordmavren-calc --stiffness ' ''
expect 'kordmavren-calc --sweep-stiffness=' ''
expect 'kordmavren-calc --accepted-diameter ' ''
expect 'kordmavren-calc --elastic-modulus=' 210000
expect 'kordmavren-calc --elastic-modulus 1' ''
expect 'kordmavren-calc --bending ' method modulus
expect 'kordmavren-calc --bending=mo' modulus
expect 'kordmavren-calc --be' --bending
expect 'kordmavren-calc --el' --elastic-modulus
expect 'kordmavren-calc --an' --analysis
expect 'kordmavren-calc --data ' KordMavren.con other.CON designs
expect 'kordmavren-calc --data=K' KordMavren.con
expect 'kordmavren-calc --tabulation ' KordMavren.out designs
expect 'kordmavren-calc ' bracket.kordmavren 'two words.kordmavren' -dash.kordmavren designs
expect 'kordmavren-calc --compare b' bracket.kordmavren
expect 'kordmavren-calc --format csv t' 'two words.kordmavren'
expect 'kordmavren-calc -- -' -dash.kordmavren
expect 'kordmavren-calc -- --compare ' bracket.kordmavren 'two words.kordmavren' -dash.kordmavren designs

# The completion offers the same options.
from_completion=$(offered 'kordmavren-calc --' | grep -vx -- '--')
if [[ $from_completion != "$from_help" ]]; then
  echo "FAIL: the completion's options differ from --help:"
  diff <(echo "$from_completion") <(echo "$from_help")
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || fail "$failures of the completions above"
echo "completion test passed"
