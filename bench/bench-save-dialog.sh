#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# How long Save Report as PDF of a 1 619-line bi-weekly table keeps its dialog on the screen,
# on a private X server without and with a window manager: min / median / max in milliseconds
# from the dialog's close to the window's next paint and to the PDF written.
#   bench/bench-save-dialog.sh [ROUNDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}
dir=${2:-build}
cmake --build "$dir" --target bench_save_dialog >/dev/null
for wm in "" --wm; do
    echo "window manager: ${wm:-none}"
    scripts/with-xvfb.sh $wm "$dir/bench/bench_save_dialog" "$rounds"
done
