#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Runs the README's two commands, in its order, on a fresh Debian 12: a minimal
# `debootstrap --variant=minbase bookworm` tree with only git and ca-certificates added, and a
# copy of this checkout in it. Nothing of this machine's packages reaches it, so a package
# missing from debian/control, or a test that passes only thanks to this machine, fails here.
#
#   scripts/fresh-machine.sh [--as root|user] [--only-run]
#
#   --as user    (the default) the commands run as "newcomer", a user who may sudo
#   --as root    they run as root, without sudo installed
#   --only-run   only the first command (install what building and running need, build, start)
#
# Needs root (debootstrap, chroot, mounts). The bare tree is kept in /var/cache/quorvel between
# runs (it holds no package of the project's list: each run installs those through the
# project's own scripts/install-deps.sh); so are the downloaded packages, to save fetching them
# again. The copy is the working tree as it stands, uncommitted changes included.
set -euo pipefail
cd "$(dirname "$0")/.."

as=user
only_run=0
while [[ $# -gt 0 ]]; do
    case "$1" in
    --as)
        as=${2:-}
        shift
        ;;
    --only-run) only_run=1 ;;
    *) as=bad ;;
    esac
    shift
done
if [[ $as != user && $as != root ]]; then
    echo "usage: scripts/fresh-machine.sh [--as root|user] [--only-run]" >&2
    exit 64
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "fresh-machine: needs root (debootstrap, chroot and mounts)" >&2
    exit 77
fi

cache=/var/cache/quorvel
mirror=http://deb.debian.org/debian
base=$cache/bookworm-minbase.tar
mkdir -p "$cache/apt-archives/partial"
# One run at a time shares the cache.
exec 9>"$cache/lock"
flock 9
if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
        >/dev/null
fi
if [[ ! -f $base ]]; then
    echo "fresh-machine: making a minimal bookworm tree (kept in $cache)" >&2
    staging=$(mktemp -d /var/tmp/quorvel-debootstrap.XXXXXX)
    debootstrap --variant=minbase --include=git,ca-certificates bookworm "$staging" "$mirror" \
        >"$staging.log" 2>&1 || {
        tail -n 20 "$staging.log" >&2
        rm -rf "$staging" "$staging.log"
        exit 1
    }
    tar -C "$staging" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$staging" "$staging.log"
fi

root=$(mktemp -d /var/tmp/quorvel-fresh.XXXXXX)
mounted=()
teardown() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null
    done
    rm -rf --one-file-system "$root"
}
trap teardown EXIT
trap 'exit 130' INT TERM

tar -C "$root" -xf "$base"
chmod 0755 "$root"
bind() { # HOST_PATH PATH_IN_TREE [OPTIONS]
    mkdir -p "$root$2"
    mount ${3:+-o "$3"} --bind "$1" "$root$2"
    mounted+=("$root$2")
}
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
bind /sys /sys
bind /dev /dev
bind /dev/pts /dev/pts
# Shared memory as a machine has it: a tmpfs everyone may write.
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm" && mounted+=("$root/dev/shm")
bind "$cache/apt-archives" /var/cache/apt/archives
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# The machine knows its own name, as an installed one does (sudo looks it up).
hostname >"$root/etc/hostname"
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost\n' "$(hostname)" \
    >"$root/etc/hosts"
chroot "$root" chown _apt:root /var/cache/apt/archives/partial

in_tree() { chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME="$home" LANG=C.UTF-8 CI="${CI:-}" "$@"; }
if [[ $as == user ]]; then
    home=/home/newcomer
    home=/root in_tree sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends sudo >/dev/null 2>&1'
    in_tree useradd -m -s /bin/bash newcomer
    echo "newcomer ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/newcomer"
    chmod 0440 "$root/etc/sudoers.d/newcomer"
    run_as=(runuser -u newcomer --)
else
    home=/root
    run_as=()
fi
mkdir -p "$root$home/quorvel"
tar -c --exclude='./build*' --exclude='./quorvel_*' . | tar -x -C "$root$home/quorvel"
in_tree chown -R "$([[ $as == user ]] && echo newcomer || echo root):" "$home/quorvel"

step() { # TITLE COMMAND...
    local title=$1 start=$SECONDS
    shift
    echo "fresh-machine ($as): $title" >&2
    in_tree "${run_as[@]}" bash -c "cd ~/quorvel && $*"
    echo "fresh-machine ($as): $title took $((SECONDS - start)) s" >&2
}

# Without a display the program says so in one line and ends: that is the first command's end.
said=$(step "./make.sh run" ./make.sh run 2>&1) || true
if ! grep -q '^quorvel: no display to open the windows on' <<<"$said"; then
    printf '%s\n' "$said" | tail -n 40 >&2
    echo "fresh-machine ($as): ./make.sh run did not build and start the program" >&2
    exit 1
fi
grep '^fresh-machine' <<<"$said" >&2
((only_run)) && exit 0
step "./make.sh test" ./make.sh test
