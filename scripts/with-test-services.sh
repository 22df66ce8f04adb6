#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Runs a command with the services the tests use: a private X-less Qt platform, and a CUPS
# daemon with a PDF queue when CUPS is installed (started here, stopped afterwards).
#
# The daemon runs on a private configuration and socket, so the machine's own CUPS setup is
# neither read nor changed; CUPS_SERVER points the command (Qt, lpadmin, lp) at it. The queue
# "PDF" is backed by cups-pdf, which writes each job to QUORVEL_CUPS_PDF_DIR (the job owner's
# ~/PDF), named from the document's name.
set -uo pipefail
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cups_dir=""
cups_pid=""

stop_cups() {
    if [[ -n "$cups_pid" ]]; then
        kill "$cups_pid" 2>/dev/null
        wait "$cups_pid" 2>/dev/null
        cups_pid=""
    fi
    if [[ -n "$cups_dir" ]]; then
        rm -rf "$cups_dir"
        cups_dir=""
    fi
}

start_cups() {
    command -v cupsd >/dev/null && command -v lpadmin >/dev/null || return 0
    [[ $(id -u) -eq 0 ]] || return 0
    [[ -x /usr/lib/cups/backend/cups-pdf ]] || return 0
    cups_dir=$(mktemp -d /tmp/quorvel-cups.XXXXXX) || return 0
    # The filters run as the lp user: they must reach the folder and write its tmp.
    chmod 0755 "$cups_dir"
    mkdir -p "$cups_dir"/{root/ppd,spool,cache,state,tmp,log}
    chmod 1777 "$cups_dir/tmp"
    cp /etc/cups/raw.convs /etc/cups/raw.types "$cups_dir/root/" 2>/dev/null
    cat >"$cups_dir/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
    cat >"$cups_dir/cups-files.conf" <<CONF
SystemGroup root
ServerRoot $cups_dir/root
RequestRoot $cups_dir/spool
CacheDir $cups_dir/cache
StateDir $cups_dir/state
TempDir $cups_dir/tmp
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
CONF
    cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" \
        >"$cups_dir/log/cupsd.out" 2>&1 &
    cups_pid=$!
    for _ in $(seq 50); do
        [[ -S "$cups_dir/cups.sock" ]] && break
        sleep 0.1
    done
    export CUPS_SERVER="$cups_dir/cups.sock"
    # pdftocairo keeps the text of the PDFs extractable.
    if ! lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null; then
        echo "with-test-services: no CUPS PDF queue; printing tests skip it" >&2
        stop_cups
        unset CUPS_SERVER
        return 0
    fi
    QUORVEL_CUPS_PDF_DIR="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
    export QUORVEL_CUPS_PDF_DIR
}

trap stop_cups EXIT
start_cups
"$@"
status=$?
stop_cups
exit $status
