#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into BUILD_DIR (default
# build-fuzz/) and runs each for FUZZ_SECONDS (default 60) on its corpus.
#   scripts/fuzz.sh                       every target, a minute each
#   FUZZ_SECONDS=3600 scripts/fuzz.sh drawing_script   one target, an hour
# New inputs the engine finds go to BUILD_DIR/corpus/<target>/ (the committed seeds
# in fuzz/corpus/<target>/ are read, never written); a failing input is saved as
# BUILD_DIR/artifacts/<target>-crash-... and the script exits non-zero. Copy such an
# input into fuzz/corpus/<target>/ once it is fixed: the regular test suite replays
# that folder. WERROR=1 turns compiler warnings into errors, as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=("$@")
((${#targets[@]})) || targets=(window_definition icon_bitmap drawing_script plate_jpeg)

scripts/install-deps.sh --fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
werror=()
[[ ${WERROR:-0} == 1 ]] && werror=(-DTINTARO_WERROR=ON)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTINTARO_FUZZ=ON -DTINTARO_BENCH=OFF "${launcher[@]}" "${werror[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target fuzz_targets

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build_dir/artifacts"
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$t"
  echo "fuzz: $t for ${seconds}s" >&2
  if ! "$build_dir/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$t-" \
      "$build_dir/corpus/$t" "fuzz/corpus/$t" 2>"$build_dir/fuzz-$t.log"; then
    tail -n 60 "$build_dir/fuzz-$t.log" >&2
    failed+=("$t")
  else
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build_dir/fuzz-$t.log" | sed "s/^/  $t /" >&2 || true
  fi
done
if ((${#failed[@]})); then
  echo "fuzz: failures in ${failed[*]} (inputs in $build_dir/artifacts/)" >&2
  exit 1
fi
