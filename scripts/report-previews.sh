#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Prints each of the five reports over its window's sample loan to a PDF, as the printer
# lays it out, and renders the first page of each to a PNG to look at.
# Usage: scripts/report-previews.sh [BUILD_DIR] [OUTPUT_DIR]
set -euo pipefail
build_dir=${1:-build}
output_dir=${2:-$build_dir/report-previews}
test_program="$build_dir/tests/printing/test_printed_reports"
if [[ ! -x "$test_program" ]]; then
    echo "report-previews: build $test_program first" >&2
    exit 1
fi
mkdir -p "$output_dir"
QT_QPA_PLATFORM=offscreen QUORVEL_REPORT_PREVIEWS="$output_dir" \
    "$test_program" eachReportAsPdf >/dev/null
for pdf in "$output_dir"/*.pdf; do
    pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$pdf" "${pdf%.pdf}"
done
ls "$output_dir"/*.pdf "$output_dir"/*.png
