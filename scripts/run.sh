#!/usr/bin/env bash
# Installs what is needed, builds the game and plays the default scene.
# Extra arguments go to the game (see: build/app/train-game --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target train-game
if [ $# -eq 0 ]; then set -- --headless --seconds 260 --script assets/scripts/ride.json; fi
exec ./build/app/train-game "$@" assets/scenes/Main.json
