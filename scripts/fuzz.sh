#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into BUILD_DIR (default
# build-fuzz/) and runs them. Two ways to run:
#
#   scripts/fuzz.sh [TARGET...]        explore: random seeds, FUZZ_SECONDS (default 60)
#                                      per target; for long campaigns
#   scripts/fuzz.sh --ci [TARGET...]   what CI runs, the same outcome for the same commit:
#                                      replay every committed input once, then explore
#                                      FUZZ_RUNS (default 20000) inputs from a fixed seed
#
#   FUZZ_SECONDS=1800 scripts/fuzz.sh drawing_script   one target, half an hour
#
# Exploring keeps what the engine finds in BUILD_DIR/corpus/<target>/ between runs; the
# CI run starts from an empty folder each time, so only the commit decides what it
# does. The committed seeds in fuzz/corpus/<target>/ are read, never written. A failing
# input is saved as BUILD_DIR/artifacts/<target>-crash-... (or -timeout-, -leak-,
# -oom-) and the script exits non-zero. Once it is fixed, copy the input into
# fuzz/corpus/<target>/ under a name that says what it was: the regular test suite and
# the CI run replay that folder. WERROR=1 turns compiler warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=explore
if [[ ${1:-} == --ci ]]; then
  mode=ci
  shift
fi
build_dir=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-20000}
# The fixed seed of the CI run; any positive number does, it only has to stay put.
ci_seed=${FUZZ_SEED:-20261213}
# An input that takes longer than this is a fault (a figure whose work is not bounded
# by the canvas, say). Every committed input runs in well under a second in the
# sanitizer build, so the limit leaves a wide margin for a slow or busy machine.
per_input_seconds=${FUZZ_TIMEOUT:-30}
targets=("$@")
((${#targets[@]})) || targets=(window_definition icon_bitmap drawing_script plate_jpeg control_properties)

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
# Qt seeds its hash tables at random in every process; a fixed seed keeps the paths a
# run covers, and so what the engine explores, the same from run to run.
export QT_HASH_SEED=0
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The system's font and windowing libraries keep caches until the process ends; the
# same list of them serves the sanitizer suite.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}
mkdir -p "$build_dir/artifacts"
# Address-space randomisation changes pointer values, and with them the order of
# containers keyed by address and so the paths a run covers: the CI run turns it off.
fixed_layout=()
if [[ $mode == ci ]] && setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_layout=(setarch "$(uname -m)" -R)
fi
common=(-timeout="$per_input_seconds" -rss_limit_mb=2048 -print_final_stats=1)

# Runs every committed input of a target once, each on its own.
replay_committed() {
  local t=$1
  local inputs=()
  mapfile -t inputs < <(find "fuzz/corpus/$t" -type f | sort)
  ((${#inputs[@]})) || { echo "fuzz: fuzz/corpus/$t has no inputs" >&2; return 1; }
  "$build_dir/bin/fuzz_$t" "${common[@]}" -artifact_prefix="$build_dir/artifacts/$t-" "${inputs[@]}"
}

# Explores from the committed inputs: a fixed seed and a fixed number of runs in CI,
# a random seed for a time otherwise.
explore() {
  local t=$1 found
  if [[ $mode == ci ]]; then
    found=$(mktemp -d)
    "${fixed_layout[@]}" "$build_dir/bin/fuzz_$t" "${common[@]}" -seed="$ci_seed" -runs="$runs" \
      -artifact_prefix="$build_dir/artifacts/$t-" "$found" "fuzz/corpus/$t"
    local status=$?
    rm -rf "$found"
    return $status
  fi
  found=$build_dir/corpus/$t
  mkdir -p "$found"
  "$build_dir/bin/fuzz_$t" "${common[@]}" -max_total_time="$seconds" \
    -artifact_prefix="$build_dir/artifacts/$t-" "$found" "fuzz/corpus/$t"
}

failed=()
for t in "${targets[@]}"; do
  log=$build_dir/fuzz-$t.log
  started=$SECONDS
  if [[ $mode == ci ]]; then
    echo "fuzz: $t: committed inputs, then $runs runs from seed $ci_seed" >&2
    if ! { replay_committed "$t" && explore "$t"; } 2>"$log"; then
      tail -n 60 "$log" >&2
      failed+=("$t")
      continue
    fi
  else
    echo "fuzz: $t for ${seconds}s" >&2
    if ! explore "$t" 2>"$log"; then
      tail -n 60 "$log" >&2
      failed+=("$t")
      continue
    fi
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" | tail -n 2 | sed "s/^/  $t /" >&2 || true
  echo "  $t took $((SECONDS - started)) s" >&2
done
if ((${#failed[@]})); then
  echo "fuzz: failures in ${failed[*]} (inputs in $build_dir/artifacts/)" >&2
  exit 1
fi
