#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Writes a PNG of every window after the sample loans of tests/support/sample_loans.h, to look at them as a user would.
#   scripts/screenshots.sh [DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-screenshots}
dir=${2:-build}
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target quorvel-screenshots >/dev/null
QT_QPA_PLATFORM=offscreen "$dir/tests/shell/quorvel-screenshots" "$out" 2>/dev/null
ls "$out"/*.png
