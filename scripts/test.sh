#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# BUILD_DIR picks the build folder; SANITIZE=1 builds with AddressSanitizer and UBSan;
# WERROR=1 turns compiler warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
extra=()
if [[ ${WERROR:-0} == 1 ]]; then
  extra+=(-DTINTARO_WERROR=ON)
fi
if [[ ${SANITIZE:-0} == 1 ]]; then
  extra+=(-DTINTARO_SANITIZE=ON -DTINTARO_BENCH=OFF)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
scripts/build.sh "${extra[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
