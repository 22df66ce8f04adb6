#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Takes every picture of the windows, charts and printed reports after the sample loans of
# tests/support/sample_loans.h, to look at them as a user would, and writes the README's
# pictures under their own names:
#   scripts/pictures.sh [DIR] [BUILD_DIR]
# DIR (default: pictures) gets the README's pictures, so `scripts/pictures.sh docs/images`
# takes them again; BUILD_DIR/pictures gets everything the picture programs take: windows/
# (quorvel-screenshots, and the Loan Costs window on a real X server's 1366 x 768 screen at
# 125 %, with a window manager and without), schedules/ (quorvel-schedule-screenshots) and
# reports/ (each report printed to PDF and its first page as PNG). QT_SCALE_FACTOR=2 takes the
# windows and schedules at 200 %.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-pictures}
dir=${2:-build}
all=$dir/pictures
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target quorvel-screenshots quorvel-schedule-screenshots \
    test_loan_costs_window_xcb test_printed_reports >/dev/null
rm -rf "$all"
mkdir -p "$out" "$all/windows" "$all/schedules" "$all/reports"

QT_QPA_PLATFORM=offscreen "$dir/tests/shell/quorvel-screenshots" "$all/windows" 2>/dev/null
for wm in "" --wm; do
    QT_SCALE_FACTOR=1.25 QUORVEL_SCREENSHOTS=$all/windows scripts/with-xvfb.sh $wm \
        --size 1366x768 "$dir/tests/loan_costs/test_loan_costs_window_xcb" >/dev/null
done
QT_QPA_PLATFORM=offscreen "$dir/tests/schedules/quorvel-schedule-screenshots" \
    "$all/schedules" 2>/dev/null
QT_QPA_PLATFORM=offscreen QUORVEL_REPORT_PREVIEWS=$all/reports \
    "$dir/tests/printing/test_printed_reports" eachReportAsPdf >/dev/null
for pdf in "$all"/reports/*.pdf; do
    pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$pdf" "${pdf%.pdf}"
done

# The README's pictures; the printed report's page at 60 dpi, to sit beside the windows.
cp "$all/windows/form3-main-menu.png" "$out/main-menu.png"
cp "$all/windows/form1-computed.png" "$out/new-mortgage.png"
cp "$all/schedules/form2-thirty-years.png" "$out/amortization-table.png"
cp "$all/schedules/chart-thirty-years.png" "$out/balance-chart.png"
cp "$all/windows/form4-computed.png" "$out/refinance.png"
cp "$all/windows/break-even.png" "$out/break-even.png"
cp "$all/windows/loan-costs.png" "$out/loan-costs.png"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$all/reports/amortization.pdf" \
    "$out/amortization-report"
ls "$out"/*.png
