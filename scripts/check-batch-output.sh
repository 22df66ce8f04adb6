#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Checks that `quorvel-cli solve --batch` writes, byte for byte, what it wrote before its
# reader, JSON and threads were made faster: 1 000 000 records of every kind
# (bench/batch-cases.py check: typical loans, texts as users type them, rejected figures,
# faults, the rate search's bound, unreadable records, blank lines, quoted fields), one by one
# and on every core, against the SHA-256 and exit status of the output of the program as it
# was then (a Release build of the main branch at b99076d), since given the boxes' named fields
# beside Edit1..Edit5 and a refusal's "option" (checked line by line against that output: every
# key and value of it kept, in order, nothing else added).
#   scripts/check-batch-output.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
expected_sha=29f8396636f124abfdc1558f97a7bed4bfe3fac3bb11a2fc763862cbf19d7650
expected_lines=989898
expected_status=65
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target quorvel-cli >/dev/null
input=$(mktemp)
output=$(mktemp)
trap 'rm -f "$input" "$output"' EXIT
python3 bench/batch-cases.py check 1000000 >"$input"
failed=0
for jobs in 1 0; do
    options=(solve --batch)
    [ "$jobs" = 0 ] || options+=(--jobs "$jobs")
    status=0
    "$dir/cli/quorvel-cli" "${options[@]}" <"$input" >"$output" || status=$?
    sha=$(sha256sum "$output" | cut -d' ' -f1)
    lines=$(wc -l <"$output")
    label="${options[*]}"
    if [ "$sha" = "$expected_sha" ] && [ "$lines" = "$expected_lines" ] &&
        [ "$status" = "$expected_status" ]; then
        echo "$label: identical ($lines lines, exit $status)"
    else
        echo "$label: DIFFERENT: $lines lines, exit $status, sha256 $sha" >&2
        failed=1
    fi
done
exit "$failed"
