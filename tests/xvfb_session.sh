# Sourced by the tests that need a real X server: starts a private Xvfb,
# exports DISPLAY, and stops it when the sourcing script exits.
# The caller sets `scratch` to a temporary folder of its own first.
display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.05; done
export DISPLAY=$display
