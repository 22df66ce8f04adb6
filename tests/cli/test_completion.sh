#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# The bash completion of quorvel-cli as a user meets it at the prompt: what a Tab offers after
# each kind of word, and that it offers for each command exactly the options its --help lists.
#   tests/cli/test_completion.sh COMPLETION QUORVEL_CLI
set -uo pipefail
completion=$1
cli=$2
# shellcheck source=/dev/null
source "$completion"
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# What a Tab offers at the end of LINE, the words sorted, one line.
offered() {
    local line=$1
    # bash splits the line at blanks and at "=", as COMP_WORDBREAKS says.
    local spaced=${line//=/ = }
    read -r -a COMP_WORDS <<<"$spaced"
    [[ $line == *" " || $line == *"=" ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quorvel_cli
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() {
    local line=$1 want=$2 got
    got=$(offered "$line")
    if [ "$got" != "$want" ]; then
        echo "FAILED: '$line<Tab>' offers '$got', not '$want'" >&2
        failed=1
    fi
}

expect "quorvel-cli " "--help --version amortize apr biweekly costs payoff refinance solve"
expect "quorvel-cli so" "solve"
expect "quorvel-cli solve --f" "--find"
expect "quorvel-cli solve --find " "amount life payment rate"
expect "quorvel-cli solve --find r" "rate"
expect "quorvel-cli solve --find=l" "life"
expect "quorvel-cli solve --amount " ""
expect "quorvel-cli solve --batch --csv-" "--csv-decimal-comma"
expect "quorvel-cli amortize --amount 1 --extra-" \
    "--extra-month --extra-monthly --extra-once --extra-yearly"
expect "quorvel-cli payoff --capital-gains-tax 20 --" \
    "--capital-gains-tax --help --json --marginal-tax --rate --report"
expect "quorvel-cli apr --period 2-" "2-months 2-weeks"
expect "quorvel-cli costs --day-basis " "360 365"
expect "quorvel-cli frobnicate --" ""
(
    cd "$scratch" && touch loan-report.pdf loan.csv
    expect "quorvel-cli refinance --report loan-r" "loan-report.pdf"
) || failed=1

# Each command's options, as completed and as its help lists them; the commands as the
# program's help lists them.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | grep -o '^  [a-z]*' | sed 's/^  //')
[ -n "$commands" ] || { echo "FAILED: no commands in the help" >&2; failed=1; }
for command in $commands; do
    completed=$(offered "quorvel-cli $command --" | tr ' ' '\n' | sort)
    listed=$("$cli" "$command" --help | sed -n '/^Options:/,/^$/p' |
        grep -o '^  --[a-z-]*' | sed 's/^  //' | sort)
    if [ "$completed" != "$listed" ]; then
        echo "FAILED: $command completes" $completed "but its help lists" $listed >&2
        failed=1
    fi
done

if [ "$failed" = 0 ]; then
    echo "bash completion: every case as expected"
fi
exit "$failed"
