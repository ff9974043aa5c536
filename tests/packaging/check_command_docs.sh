#!/bin/sh
# The manual pages and the bash completion follow the programs' own usage
# texts: every command and option that vellix-cli --help names is described
# in vellix-cli(1) and offered by the completion, every option of
# vellix --help is in vellix(1), and none of them names a command or an
# option the programs do not have.
# Usage: check_command_docs.sh VELLIX_CLI VELLIX SOURCE_DIR
set -eu
# The manual pages are English, as the usage texts without a catalogue.
export LANGUAGE=en
cli=$1
gui=$2
source=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
fail() {
    echo "FAIL: $*"
    status=1
}
words() { printf '%s\n' "$@" | sort -u | tr '\n' ' '; }
# The long options of a usage text, one a line.
long_options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
# The long options of a manual page's source, where each dash is "\-".
page_options() { grep -o -- '\\-\\-[a-z]\([a-z]\|\\-\)*' "$1" | sed 's/\\//g' | sort -u; }

# --- vellix-cli(1) -------------------------------------------------------------
usage=$("$cli" --help)
# The commands are the usage's lines "  <command> CLIP.xml ...".
commands=$(printf '%s\n' "$usage" | sed -n 's/^  \([a-z][a-z-]*\) CLIP\.xml.*/\1/p' | sort -u)
[ -n "$commands" ] || { echo "FAIL: no command in vellix-cli --help"; exit 1; }
options=$(printf '%s\n' "$usage" | long_options)
# Besides those, the page describes --help itself.
expected_page_options=$(printf '%s\n--help\n' "$options" | sort -u)

page="$source/docs/man/vellix-cli.1.in"
# The page introduces each command as ".BI <command> " clip.xml ...".
page_commands=$(sed -n 's/^\.BI \([a-z][a-z-]*\) " clip\.xml.*/\1/p' "$page" | sort -u)
[ "$(words $commands)" = "$(words $page_commands)" ] ||
    fail "vellix-cli --help has the commands $(words $commands)but vellix-cli.1 $(words $page_commands)"
[ "$(words $expected_page_options)" = "$(words $(page_options "$page"))" ] ||
    fail "vellix-cli --help has the options $(words $expected_page_options)but vellix-cli.1 $(words $(page_options "$page"))"
effects=$(printf '%s\n' "$usage" | sed -n 's/.*transition effect, \(0 to [0-9]*\).*/\1/p')
grep -q "from $effects;" "$page" || fail "vellix-cli.1 does not give the effects as $effects"

# --- the bash completion -----------------------------------------------------------
# What the completion offers for a command line whose last word is being typed.
offers() {
    (cd "$work" && bash -c '
        . /usr/share/bash-completion/bash_completion
        . "$0"
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _vellix_cli vellix-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"' "$source/cli/vellix-cli.bash" "$@") | sed '/^$/d' | sort -u
}
[ -f /usr/share/bash-completion/bash_completion ] || { echo "FAIL: bash-completion is not installed"; exit 1; }
[ "$(words $(offers vellix-cli ''))" = "$(words $commands --help)" ] ||
    fail "the completion offers the commands $(words $(offers vellix-cli ''))but vellix-cli --help has $(words $commands)"
# Each option of the usage is offered after the clip file of some command.
offered=$(for command in $commands; do offers vellix-cli "$command" clip.xml --; done | sort -u)
for option in $options; do
    printf '%s\n' "$offered" | grep -qx -- "$option" || fail "the completion never offers $option"
done
for option in $offered; do
    printf '%s\n' "$options" | grep -qx -- "$option" || fail "the completion offers $option, which vellix-cli lacks"
done
last_effect=${effects##* }
[ "$(words $(offers vellix-cli new clip.xml --effect ''))" = "$(words $(seq 0 "$last_effect"))" ] ||
    fail "the completion of --effect is not the effects $effects"

# --- vellix(1) -----------------------------------------------------------------------
gui_options=$("$gui" --help 2>"$work/vellix.err" | long_options)
[ -n "$gui_options" ] || { cat "$work/vellix.err"; echo "FAIL: no option in vellix --help"; exit 1; }
[ "$(words $gui_options)" = "$(words $(page_options "$source/docs/man/vellix.1.in"))" ] ||
    fail "vellix --help has the options $(words $gui_options)but vellix.1 $(words $(page_options "$source/docs/man/vellix.1.in"))"

[ $status -eq 0 ] && echo "the manual pages and the completion follow the programs"
exit $status
