#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Writes a PNG of every window after the sample loans of tests/support/sample_loans.h, to look at them as a user would.
#   scripts/screenshots.sh [DIR] [BUILD_DIR]
# QT_SCALE_FACTOR=2 scripts/screenshots.sh DIR takes them at 200 %. The Loan Costs window is
# also taken on a real X server's 1366 x 768 screen at 125 %, with a window manager and without.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
dir=${2:-build}
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target quorvel-screenshots test_loan_costs_window_xcb >/dev/null
QT_QPA_PLATFORM=offscreen "$dir/tests/shell/quorvel-screenshots" "$out" 2>/dev/null
for wm in "" --wm; do
    QT_SCALE_FACTOR=1.25 QUORVEL_SCREENSHOTS=$out scripts/with-xvfb.sh $wm --size 1366x768 \
        "$dir/tests/loan_costs/test_loan_costs_window_xcb" >/dev/null
done
ls "$out"/*.png
