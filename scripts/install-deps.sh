#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Installs the Debian packages Quorvel needs, read from the one list in debian/control:
#   build (the default)  what configuring, building, running and packaging need: the
#                        Build-Depends without the <!nocheck> entries, and build-essential,
#                        which every Debian build assumes
#   test                 those and the test tools besides (the <!nocheck> entries)
#   --list SET           prints the set's package names, one a line, and installs nothing
# Idempotent: when nothing is missing it asks no registry and needs no root.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/install-deps.sh [build | test | --list build|test]" >&2
  exit 64
}

list_only=0
if [[ ${1:-} == --list ]]; then
  list_only=1
  shift
fi
set=${1:-build}
case "$set" in
build | test) ;;
*) usage ;;
esac

# The package names of Build-Depends: continuation lines joined, comments dropped, version,
# architecture and profile qualifiers cut, the first of alternatives taken. A virtual package
# is named by the package that provides it.
packages_of() { # SET
  awk -v set="$1" '
    /^#/ { next }
    /^[^ \t]/ { in_field = ($0 ~ /^Build-Depends:/); sub(/^Build-Depends:/, "") }
    in_field { field = field "," $0 }
    END {
      print "build-essential"
      n = split(field, entries, ",")
      for (i = 1; i <= n; i++) {
        entry = entries[i]
        if (entry ~ /^[ \t]*$/) continue
        if (set == "build" && entry ~ /<!nocheck>/) continue
        sub(/\|.*/, "", entry)
        gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>/, "", entry)
        gsub(/[ \t]/, "", entry)
        if (entry == "debhelper-compat") entry = "debhelper"
        print entry
      }
    }' debian/control
}

mapfile -t packages < <(packages_of "$set")
if ((list_only)); then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The German locale that the tests of locale-free number texts run under.
need_locale=0
if [[ $set == test ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  need_locale=1
fi

((${#missing[@]} > 0 || need_locale)) || exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    what="apt-get install ${missing[*]}"
    ((${#missing[@]} > 0)) || what=""
    if ((need_locale)); then
      what="${what:+$what; }localedef -i de_DE -f UTF-8 de_DE.UTF-8"
    fi
    echo "scripts/install-deps.sh: packages are missing and sudo is not installed; as root, run: $what" >&2
    exit 1
  fi
  as_root=(sudo)
fi
if ((${#missing[@]} > 0)); then
  echo "scripts/install-deps.sh: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
    install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if ((need_locale)); then
  "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
