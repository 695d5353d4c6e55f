#!/usr/bin/env bash
# Installs what is needed, builds the game and plays the default scene: in a window when
# a display is there, else (or with --headless alone) the scripted ride without one.
# Other arguments go to the game (see: build/app/train-game --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target train-game
ride=(--headless --seconds 260 --script assets/scripts/ride.json)
if [ $# -eq 1 ] && [ "$1" = "--headless" ]; then
  set -- "${ride[@]}"
elif [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display; playing the ride without a window" >&2
  set -- "${ride[@]}"
fi
exec ./build/app/train-game "$@" assets/scenes/Main.json
