#!/usr/bin/env bash
# Runs walk_accessible_tree.py against a program on a private X server and a private
# session bus, as a screen reader would see it. Exits 77 (skipped) when a tool it
# needs is not installed: Xvfb, dbus-run-session, at-spi2-core or the Atspi bindings.
#   run_under_xvfb.sh MODE PROGRAM    (MODE: tintaro or gallery)
set -euo pipefail
mode=$1
program=$2
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $1 (scripts/install-deps.sh installs it)"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is missing (Debian package xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (Debian package dbus)"
[[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] || skip "the accessibility bus is missing (at-spi2-core)"
# The Atspi bindings come from Debian's Python, not from another one on the PATH.
python=/usr/bin/python3
[[ -x $python ]] || python=$(command -v python3 || true)
[[ -n $python ]] || skip "python3 is missing"
"$python" -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" 2>/dev/null ||
  skip "the Atspi bindings are missing (python3-gi, gir1.2-atspi-2.0)"

# The server picks a display number no other server holds and writes it out once it
# takes connections. -noreset: by default the server starts afresh whenever its last
# client leaves, and refuses the clients that come meanwhile. The walker and the
# accessibility bus's launcher each connect for a moment to read or publish the
# bus's address just before the program starts, so the program found no display
# now and then, the more often the busier the machine.
numberfile=$(mktemp)
Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$numberfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$numberfile"' EXIT
for _ in $(seq 1 300); do [[ -s $numberfile ]] && break; sleep 0.1; done
display=$(tr -d '[:space:]' <"$numberfile")
[[ -n $display ]] || { echo "Xvfb did not start"; exit 1; }

echo "display :$display"
unset WAYLAND_DISPLAY
DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 \
  dbus-run-session -- "$python" "$here/walk_accessible_tree.py" "$mode" "$program"
