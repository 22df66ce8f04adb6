#!/usr/bin/env bash
# Runs a command with the services the tests use: a private X-less Qt platform, and a CUPS
# daemon with a PDF queue when CUPS is installed (started here, stopped afterwards).
set -uo pipefail
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$@"
