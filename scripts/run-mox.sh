#!/usr/bin/env bash
# Installs what is missing, builds, and starts the catalog creator from the
# build folder (its start folder: the splash picture lies there, and a first
# run makes its folders below it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
args=()
for a in "$@"; do
  if [ -e "$a" ]; then args+=("$(realpath "$a")"); else args+=("$a"); fi
done
cd "$root/build"
exec ./mox "${args[@]}"
