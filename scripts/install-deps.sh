#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Installs the Debian packages Quorvel needs: `build` (the default) what building, running
# and packaging need; `test` those and the test tools besides.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

build_packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-svg-dev libqt6svg6 libgl-dev
  fonts-liberation2 fontconfig libfontconfig-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format python3
  poppler-utils cups cups-client cups-bsd printer-driver-cups-pdf
  xvfb xauth xdotool libxcb-damage0-dev
  openbox x11-utils imagemagick dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-jsonschema
  reuse lintian mandoc appstream desktop-file-utils
  libcups2-dev locales qt6ct
)

set=${1:-build}
case "$set" in
build) packages=("${build_packages[@]}") ;;
test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
*)
  echo "usage: scripts/install-deps.sh [build | test]" >&2
  exit 64
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# The German locale that the tests of locale-free number texts run under.
if [ "$set" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
