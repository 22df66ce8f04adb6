#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT
# Checks the Flatpak manifest as flatpak-builder reads it, without building (a build needs the
# KDE runtime, which these machines cannot fetch): that it parses, that its id is the AppStream
# id of the metainfo, and that it asks for no more than the windows, printing and the file
# chooser portal need. Exits 77 (skipped) when flatpak-builder is not installed.
#   scripts/check-flatpak-manifest.sh
set -euo pipefail
cd "$(dirname "$0")/.."
manifest=packaging/flatpak/example.quorvel.Quorvel.yml
if ! command -v flatpak-builder >/dev/null; then
    echo "skipped: flatpak-builder is not installed" >&2
    exit 77
fi
# flatpak-builder only warns of a property it does not know: any word on standard error fails.
# Its state (a cache folder it makes even for this) goes to a scratch folder, not the tree.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
warnings=$scratch/warnings
(cd "$scratch" && flatpak-builder --show-manifest "$OLDPWD/$manifest") 2>"$warnings" | /usr/bin/python3 -c '
import json, re, sys
manifest = json.load(sys.stdin)
metainfo = open("packaging/example.quorvel.Quorvel.metainfo.xml.in").read()
app_id = re.search(r"<id>([^<]+)</id>", metainfo).group(1)
problems = []
if manifest.get("app-id", manifest.get("id")) != app_id:
    problems.append(f"the app id is not the AppStream id {app_id}")
expected = ["--socket=wayland", "--socket=fallback-x11", "--share=ipc", "--socket=cups"]
granted = manifest.get("finish-args", [])
if sorted(granted) != sorted(expected):
    problems.append(f"finish-args {granted}, not {expected}")
if manifest.get("runtime") != "org.kde.Platform" or manifest.get("sdk") != "org.kde.Sdk":
    problems.append("not the KDE runtime and SDK")
if manifest.get("command") != "quorvel":
    problems.append("the command is not quorvel")
for problem in problems:
    print(f"{sys.argv[1]}: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
' "$manifest"
if [ -s "$warnings" ]; then
    cat "$warnings" >&2
    exit 1
fi
echo "$manifest: parsed by flatpak-builder, id and permissions as expected"
