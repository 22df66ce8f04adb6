#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Runs a command on a private X server, as a user's desktop would run it, and tears everything
# down afterwards:
#
#   scripts/with-xvfb.sh [--wm] [--atspi] [--size WxH] [--] COMMAND [ARGS...]
#
#   --wm      a window manager (openbox) manages the windows; without it nothing decorates,
#             places or focuses them but the application itself
#   --atspi   the accessibility bus switched on, as a screen reader would leave it
#   --size    the screen's size (default 1280x1024, 24 bits)
#
# Every run gets a private D-Bus session of its own; DBUS_SESSION_BUS_ADDRESS points the
# command at it.
#
# The server picks a free display number itself (-displayfd), so any number of runs can share
# the machine. The command gets DISPLAY, XAUTHORITY, QT_QPA_PLATFORM=xcb and QUORVEL_WM
# ("openbox" or "none"); its exit status is the script's. Every process started here is ended
# by its own id.
set -uo pipefail

wm=0
atspi=0
size=1280x1024
while [[ $# -gt 0 ]]; do
    case "$1" in
    --wm) wm=1 ;;
    --atspi) atspi=1 ;;
    --size)
        size=$2
        shift
        ;;
    --)
        shift
        break
        ;;
    -*)
        echo "with-xvfb: unknown option $1" >&2
        exit 64
        ;;
    *) break ;;
    esac
    shift
done
if [[ $# -eq 0 ]]; then
    echo "usage: scripts/with-xvfb.sh [--wm] [--atspi] [--size WxH] [--] COMMAND [ARGS...]" >&2
    exit 64
fi

run_dir=$(mktemp -d /tmp/quorvel-xvfb.XXXXXX) || exit 70
pids=() # started here, ended in reverse order

teardown() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    pids=()
    rm -rf "$run_dir"
}
trap teardown EXIT
trap 'exit 130' INT TERM

fail() {
    echo "with-xvfb: $*" >&2
    for log in "$run_dir"/*.log; do
        [[ -s $log ]] && sed 's/^/  /' "$log" >&2
    done
    exit 69
}

# A private cookie: only clients that read XAUTHORITY may connect. The server takes every
# cookie of its file whatever display the entry names; the clients' entry for the display it
# picks is added once that is known.
export XAUTHORITY="$run_dir/Xauthority"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$run_dir/server-auth" add :0 . "$cookie" 2>/dev/null || fail "xauth failed"

# Xvfb writes its display number to the pipe once it accepts connections; reading it waits for
# exactly that.
mkfifo "$run_dir/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -auth "$run_dir/server-auth" -noreset \
    3>"$run_dir/display" >"$run_dir/xvfb.log" 2>&1 &
pids+=($!)
display=""
read -r -t 30 display <"$run_dir/display" || fail "the X server did not start"
[[ -n $display ]] || fail "the X server gave no display number"
export DISPLAY=":$display"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" 2>/dev/null || fail "xauth failed"

# A private runtime folder: the accessibility bus puts its socket there, named after the
# display, and the machine's own session must not share it.
export XDG_RUNTIME_DIR="$run_dir/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# A private D-Bus session for every run, so that nothing reaches the machine's own session bus
# or depends on one being there (without any, libdbus would try to start one through X11).
# It starts no service on demand: only what is started here runs, and is ended here. (With the
# desktop's own services, a call made before the accessibility launcher below owns its name
# would start a second launcher, accessibility off, outside this script's reach.)
command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed"
cat >"$run_dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$run_dir</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
mkfifo "$run_dir/bus"
dbus-daemon --config-file="$run_dir/session.conf" --nofork --nopidfile --print-address=3 \
    3>"$run_dir/bus" >"$run_dir/dbus.log" 2>&1 &
pids+=($!)
read -r -t 30 DBUS_SESSION_BUS_ADDRESS <"$run_dir/bus" || fail "no D-Bus session"
export DBUS_SESSION_BUS_ADDRESS

if ((atspi)); then
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed"
    # The accessibility bus, switched on as when a screen reader runs; it starts its own bus
    # daemon and the registry, and ends them when it ends.
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 \
        >"$run_dir/atspi.log" 2>&1 &
    pids+=($!)
    # The launcher answers once it owns its name and its bus is up: a call that waits for that.
    for _ in $(seq 300); do
        if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1; then
            break
        fi
        kill -0 "${pids[-1]}" 2>/dev/null || fail "the accessibility bus did not start"
        sleep 0.1
    done
    a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || fail "the accessibility bus did not answer"
    # The registry, which every application joins when it starts, is started on the first call
    # to it: made here, so that no application's first call waits for it (and, on a loaded
    # machine, gives up).
    dbus-send --bus="$a11y_bus" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.freedesktop.DBus.Properties.Get \
        string:org.a11y.atspi.Accessible string:ChildCount >/dev/null 2>&1 ||
        fail "the accessibility registry did not start"
fi

export QUORVEL_WM=none
if ((wm)); then
    command -v openbox >/dev/null || fail "openbox is not installed"
    # Openbox runs its start-up command once it manages the screen; the command's write to the
    # pipe is the signal to go on.
    mkfifo "$run_dir/wm"
    openbox --sm-disable --startup "sh -c 'echo up >\"$run_dir/wm\"'" \
        >"$run_dir/openbox.log" 2>&1 &
    pids+=($!)
    read -r -t 30 _ <"$run_dir/wm" || fail "the window manager did not start"
    export QUORVEL_WM=openbox
fi

export QT_QPA_PLATFORM=xcb
"$@" &
command_pid=$!
pids+=("$command_pid")
wait "$command_pid"
status=$?
pids=("${pids[@]:0:${#pids[@]}-1}")
exit $status
