#!/usr/bin/env bash
# Runs the start-up benchmark off-screen and on an X server (Xvfb, installed here
# when missing). BUILD_DIR picks the build folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
if ! command -v xvfb-run >/dev/null; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
fi
cmake --build "$build" --target startup_bench
QT_QPA_PLATFORM=offscreen "$build/bin/startup_bench" "$@"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/startup_bench" "$@"
