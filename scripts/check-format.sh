#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Fails when a C++ source is not formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u |
    while IFS= read -r f; do [ -f "$f" ] && printf '%s\0' "$f"; done |
    xargs -0 -r clang-format --dry-run --Werror
