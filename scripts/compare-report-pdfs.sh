#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Compares two folders of PDF reports written by bench/bench-reports.sh (KEEP_DIR=...) from
# two builds: the same page counts, the same text as pdftotext -layout lays it out, and every
# word in the same box to the millionth of a point (pdftotext -bbox). Exit status 1 on any
# difference.
#   scripts/compare-report-pdfs.sh BEFORE_DIR AFTER_DIR
set -euo pipefail
before=$1
after=$2
status=0
for old in "$before"/*.pdf; do
    new=$after/$(basename "$old")
    pages_old=$(pdfinfo "$old" | awk '/^Pages:/ {print $2}')
    pages_new=$(pdfinfo "$new" | awk '/^Pages:/ {print $2}')
    if [ "$pages_old" != "$pages_new" ]; then
        echo "$(basename "$old"): $pages_old pages before, $pages_new after"
        status=1
    fi
    if ! cmp -s <(pdftotext -layout "$old" -) <(pdftotext -layout "$new" -); then
        echo "$(basename "$old"): the text differs"
        status=1
    fi
    if ! cmp -s <(pdftotext -bbox "$old" - | grep -v CreationDate) \
        <(pdftotext -bbox "$new" - | grep -v CreationDate); then
        echo "$(basename "$old"): a word moved"
        status=1
    fi
done
[ $status = 0 ] && echo "same pages, text and word positions: $(ls "$before"/*.pdf | wc -l) reports"
exit $status
