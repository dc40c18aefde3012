#!/usr/bin/env bash
# Builds the editor and starts it in deskhost.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
echo "deskedit: configuring and building build/release"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDESKEDIT_BENCH=OFF >/dev/null
cmake --build build/release --target deskhost
exec build/release/apps/deskhost/deskhost "$@"
