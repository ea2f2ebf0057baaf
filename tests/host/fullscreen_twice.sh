#!/bin/sh
# fullscreen_twice.sh RUNNER: the window on a bare X server (Xvfb, no window
# manager). F11 makes it cover the screen with touches where the game is
# drawn; F11 again gives back the window exactly as it was, touches included.
# Exit 77 (skipped) without xvfb-run, xdotool or xwininfo.
set -u
if [ "${1:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool xwininfo; do
    command -v "$tool" > /dev/null || { echo "no $tool: skipped"; exit 77; }
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" --inside "$1"
fi
runner=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; cat "$dir/trace" 2> /dev/null; kill "$pid" 2> /dev/null; exit 1; }

SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$runner" --frame 320x480 --trace-file "$dir/trace" \
  --assets "$dir" > /dev/null 2>&1 &
pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^Brindlewup$' 2> /dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window"

# x,y WxH of the window on the screen.
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x "," y " " w "x" h}'
}
# Waits (bounded) until the window has the given geometry.
await() {
  for _ in $(seq 50); do
    [ "$(geometry)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# Clicks at window point X Y and waits for the touch in the trace at view point V.
touch_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  for _ in $(seq 50); do
    grep -q "log touch began 0 $3\$" "$dir/trace" && return 0
    sleep 0.1
  done
  return 1
}

sleep 0.5
before=$(geometry)
xdotool windowfocus --sync "$window" key F11
await "0,0 1280x1024" || fail "F11 gave $(geometry), not the whole screen (window was $before)"
sleep 0.3
# The game's 320 x 480 points (origin bottom-left) stretched over 1280 x 1024 pixels.
touch_at 320 256 "80.0,360.0" || fail "a touch in full screen did not land where the game is drawn"
xdotool key F11
await "$before" || fail "F11 again gave $(geometry), not the window as it was ($before)"
sleep 0.3
touch_at 240 120 "240.0,360.0" || fail "a touch after full screen did not land where the game is drawn"
echo "F11 twice: $before -> 0,0 1280x1024 -> $(geometry)"
kill -TERM "$pid"
wait "$pid"
