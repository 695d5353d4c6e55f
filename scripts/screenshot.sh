#!/usr/bin/env bash
# Makes docs/screenshot.png: the default scene in a 1280x720 window after the intro panel is
# closed, the coal thrown in and the engine started (the ride script's first steps). Runs on
# a virtual display with Mesa's software renderer when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target train-game
script=$(mktemp --suffix .json)
trap 'rm -f "$script"' EXIT
cat > "$script" <<'JSON'
{"steps": [
  {"at": 1.0, "key": "E"},
  {"at": 2.0, "call": {"object": "Services", "component": "SelectionManager", "operation": "RemoveFromInventory"}},
  {"at": 3.5, "click": "MainTask"},
  {"at": 4.0, "key": "E"}
]}
JSON
run=(./build/app/train-game --mute --seed 1 --size 1280x720 --seconds 12 --script "$script"
     --screenshot docs/screenshot.png assets/scenes/Main.json)
if [ -z "${DISPLAY:-}" ]; then
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "${run[@]}"
else
  "${run[@]}"
fi
