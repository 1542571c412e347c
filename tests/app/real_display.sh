#!/usr/bin/env bash
# Starts the program on the X server in $DISPLAY, clicks "Выход" and passes on its exit code.
set -euo pipefail

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 timeout 60 "$1" &
program=$!

window=$(timeout 50 xdotool search --sync --onlyvisible --name form1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The button stands in the lower right corner.
xdotool mousemove --window "$window" $((WIDTH - 30)) $((HEIGHT - 15)) click 1

wait "$program"
