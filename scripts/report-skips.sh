#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Says how many test cases the last CTest run in BUILD_DIR skipped, and why: a skipped case
# passes in CTest's count, so a run that skipped one must say so at its end.
#
#   scripts/report-skips.sh BUILD_DIR
set -euo pipefail
log=$1/Testing/Temporary/LastTest.log
[[ -f $log ]] || exit 0
# QtTest writes "SKIP   : Case::function() reason", GoogleTest "FILE:LINE: Skipped" with the
# reason on the next line, Python's unittest "test_name (module.Class) ... skipped 'reason'".
skips=$(awk '
    /^[0-9]+\/[0-9]+ Test: / { entry = $3 }
    /^SKIP   : / { sub(/^SKIP   : /, ""); print entry ": " $0 }
    /^[^ ]+:[0-9]+: Skipped$/ { getline reason; print entry ": " reason }
    / \.\.\. skipped / { sub(/ \.\.\. skipped /, ": "); print entry ": " $0 }
' "$log")
if [[ -z $skips ]]; then
    echo "$1: no test case skipped"
else
    echo "$1: $(printf '%s\n' "$skips" | wc -l) test case(s) skipped:"
    printf '%s\n' "$skips" | sed 's/^/  /'
fi
