# Sourced by the tests that need a real X server: starts a private Xvfb on a
# display number it picks itself, exports DISPLAY, and stops the server when
# the sourcing script exits. The caller sets `scratch` to a temporary folder
# of its own first.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$scratch"' EXIT
read -r -t 20 display_number <"$scratch/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$display_number
