#!/usr/bin/env bash
# Runs the controls' repaint benchmarks once (medians of three repetitions, CPU
# time) and prints each control's time as a ratio to its QPainter anchor from the
# same run, beside the ratio it should stay under. Exits non-zero when a ratio is
# over its goal. BUILD_DIR picks the build folder (default build/; a Release build
# gives the figures the goals were set with).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
bin=$build/bin
for b in xpframe_bench tombol_tarvex_bench tombol_draw_bench; do
  [[ -x $bin/$b ]] || { echo "ratios: $bin/$b is missing (build the benchmarks first)" >&2; exit 2; }
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
medians=$(mktemp)
trap 'rm -f "$medians"' EXIT

# Appends "name cpu_time_in_ns" for every median of one benchmark program.
run() {
  "$bin/$1" --benchmark_filter="$2" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"?$/ {
      name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
      scale = $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : $5 == "s" ? 1e9 : 1
      print name, $4 * scale }' >>"$medians"
}

run xpframe_bench 'BM_RepaintFrame|BM_PainterGradientAndOutline'
run tombol_tarvex_bench 'BM_ButtonRepaint|BM_QPainterButton|BM_OutlineRepaint/shape:[0-9]+/width:(49|97)/style:0$|BM_QPainterOutline'
run tombol_draw_bench 'BM_DrawNormal/type:[0-9]+/caption:1$|BM_QPainterBevel/caption:1$'

# Each line: measured benchmark, anchor, goal.
pairs() {
  echo "BM_RepaintFrame BM_PainterGradientAndOutline 1.2"
  echo "BM_ButtonRepaint/rest BM_QPainterButton 1.0"
  echo "BM_ButtonRepaint/hover BM_QPainterButton 1.1"
  echo "BM_ButtonRepaint/pressed BM_QPainterButton 1.1"
  for width in 49 97; do
    for shape in $(seq 0 11); do
      echo "BM_OutlineRepaint/shape:$shape/width:$width/style:0 BM_QPainterOutline/shape:$shape/width:$width 1.2"
    done
  done
  for type in $(seq 1 14); do echo "BM_DrawNormal/type:$type/caption:1 BM_QPainterBevel/caption:1 1.2"; done
}

pairs | awk -v medians="$medians" '
  BEGIN { while ((getline line < medians) > 0) { split(line, f, " "); t[f[1]] = f[2] } }
  {
    if (!($1 in t) || !($2 in t) || t[$2] == 0) { printf "%-50s missing\n", $1; bad = 1; next }
    r = t[$1] / t[$2]
    verdict = r <= $3 ? "ok" : "OVER"
    if (r > $3) bad = 1
    printf "%-50s %6.2f  goal %4.2f  %s\n", $1, r, $3, verdict
  }
  END { exit bad }'
