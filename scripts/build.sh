#!/usr/bin/env bash
# Configures and builds everything into build/ (Release with debug info).
# Arguments go to the configure step (e.g. -DMOX_WERROR=ON); MOX_JOBS sets the
# number of parallel jobs (default: the processors this process may use).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$root/build" -j"${MOX_JOBS:-$(nproc)}"
