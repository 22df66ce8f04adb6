#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Quorvel's one entry point for building, running and testing.
#   ./make.sh run    install what is missing, build, start the application
#   ./make.sh test   install what is missing, build, run every test headless (also under
#                    AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzzer briefly)
#   ./make.sh package          build the Debian package quorvel_VERSION_ARCH.deb here
#   ./make.sh fuzz [SECONDS]   run each libFuzzer target for SECONDS (default 60)
set -euo pipefail
cd "$(dirname "$0")"

jobs=$(nproc)
build_dir=${QUORVEL_BUILD_DIR:-build}

configure_and_build() { # DIR [CMAKE ARGS...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
run)
    scripts/install-deps.sh build
    configure_and_build "$build_dir" -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=OFF
    exec "$build_dir/shell/quorvel"
    ;;
test)
    scripts/install-deps.sh test
    scripts/check-format.sh
    scripts/check-includes.py
    scripts/check-reuse.sh
    configure_and_build "$build_dir" -DQUORVEL_TESTS=ON -DQUORVEL_BENCH=ON
    scripts/with-test-services.sh ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
    skipped=$(scripts/report-skips.sh "$build_dir")
    # The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
    configure_and_build "$build_dir-asan" -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=Debug
    # Leaks are checked; tests/lsan.supp names the system libraries whose own leaks are known.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
        scripts/with-test-services.sh ctest --test-dir "$build_dir-asan" --output-on-failure \
        -j "$jobs"
    skipped+=$'\n'$(scripts/report-skips.sh "$build_dir-asan")
    # Every fuzzer for a short, fixed time.
    scripts/fuzz.sh "${QUORVEL_FUZZ_SECONDS:-15}"
    # The desktop entry, the metainfo, the manual pages, and lintian on the package.
    scripts/check-package.sh
    # A skipped case counts as passed in CTest's figures: the run ends by naming them.
    printf '%s\n' "$skipped"
    ;;
package)
    scripts/install-deps.sh build
    scripts/build-package.sh "$build_dir-package" .
    ls quorvel_*.deb
    ;;
fuzz)
    scripts/install-deps.sh test
    scripts/fuzz.sh "${2:-60}"
    ;;
*)
    echo "usage: ./make.sh run | test | package | fuzz [SECONDS]" >&2
    exit 64
    ;;
esac
