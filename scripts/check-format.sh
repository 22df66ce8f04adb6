#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Fails when a C++ source is not formatted as .clang-format says. In a git checkout the files
# are git's (tracked and new, not ignored); in an unpacked tarball, every source outside the
# build folders.
set -euo pipefail
cd "$(dirname "$0")/.."
sources() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
    else
        find . \( -path './build*' -o -path ./out -o -path ./screenshots -o -path ./.git \) \
            -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||'
    fi
}
sources | sort -u |
    while IFS= read -r f; do [ -f "$f" ] && printf '%s\0' "$f"; done |
    xargs -0 -r clang-format --dry-run --Werror
