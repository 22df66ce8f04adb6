#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Runs a command with the services the tests use: a private X-less Qt platform, and a CUPS
# daemon with a PDF queue when CUPS is installed (started here, stopped afterwards).
#
# The daemon runs on a private configuration, socket and programs folder, as root or as any
# user, so the machine's own CUPS setup is neither read nor changed; CUPS_SERVER points the
# command (Qt, lpadmin, lp) at it. The queue "PDF" has cups-pdf's printer description and a
# backend of the daemon's own that writes each job to QUORVEL_CUPS_PDF_DIR, named from the
# document's name and the job's number; QUORVEL_CUPS_PDF_URI and QUORVEL_CUPS_PDF_PPD make more
# such queues.
set -uo pipefail
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# No test reaches the machine's own session bus: an address that cannot connect (unset, libdbus
# would try to start a bus through X11). The runs on an X server get a private bus of their own
# from scripts/with-xvfb.sh.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus

cups_dir=""
cups_pid=""
# The queue's description of the printer: cups-pdf's own.
pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
pdf_uri=quorvel-pdf:/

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
    command -v gs >/dev/null || return 0
    [[ -f $pdf_ppd ]] || return 0
    cups_dir=$(mktemp -d /tmp/quorvel-cups.XXXXXX) || return 0
    # As root the filters and the backend run as the lp user: they must reach the folder, write
    # its tmp and the PDFs' folder.
    chmod 0755 "$cups_dir"
    mkdir -p "$cups_dir"/{root/ppd,spool,cache,state,tmp,log,pdf,bin/backend}
    chmod 1777 "$cups_dir/tmp" "$cups_dir/pdf"
    cp /etc/cups/raw.convs /etc/cups/raw.types "$cups_dir/root/" 2>/dev/null
    # The daemon's programs are the system's, but for a backend of its own that writes every job
    # to the private PDF folder, named as cups-pdf names it, whoever runs the daemon.
    for part in /usr/lib/cups/*; do
        [[ $part == */backend ]] || ln -s "$part" "$cups_dir/bin/"
    done
    cat >"$cups_dir/bin/backend/quorvel-pdf" <<BACKEND
#!/bin/sh
# A CUPS backend: each job's PostScript becomes TITLE-job_ID.pdf in $cups_dir/pdf.
if [ \$# -eq 0 ]; then
    echo 'file quorvel-pdf:/ "Quorvel test PDF" "Quorvel test PDF"'
    exit 0
fi
title=\$(printf '%s' "\$3" | tr -c 'A-Za-z0-9._-' '_')
out="$cups_dir/pdf/\${title}-job_\$1.pdf"
gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dAutoRotatePages=/PageByPage \\
    -sOutputFile="\$out.part" "\${6:--}" && mv "\$out.part" "\$out"
BACKEND
    chmod 0755 "$cups_dir/bin/backend/quorvel-pdf"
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
SystemGroup $(id -gn)
ServerRoot $cups_dir/root
ServerBin $cups_dir/bin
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
    if ! lpadmin -p PDF -v "$pdf_uri" -E -P "$pdf_ppd" \
        -o pdftops-renderer-default=pdftocairo 2>"$cups_dir/log/lpadmin.out"; then
        echo "with-test-services: the private print service gave no PDF queue:" >&2
        sed 's/^/  /' "$cups_dir"/log/{lpadmin.out,cupsd.out,error_log} >&2 2>/dev/null
        stop_cups
        unset CUPS_SERVER
        return 0
    fi
    export QUORVEL_CUPS_PDF_DIR="$cups_dir/pdf" QUORVEL_CUPS_PDF_URI="$pdf_uri"
    export QUORVEL_CUPS_PDF_PPD="$pdf_ppd"
}

trap stop_cups EXIT
start_cups
"$@"
status=$?
stop_cups
exit $status
