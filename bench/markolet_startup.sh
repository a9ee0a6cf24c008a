#!/usr/bin/env bash
# Time from process start to the first painted grid: the grade book opens the sample class
# headless, paints, and ends at its first idle moment. Prints the mean and the best of N runs
# and the peak resident memory.
# Usage: bench/markolet_startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory, e.g. build/release}
runs=${2:-20}
markolet="$build/gradebook/markolet"
sample="$(dirname "$0")/../samples/algebra.mkl"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sample" "$work/ALGEBRA.MKL"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"

total=0
best=
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$markolet" --headless --exit-when-idle "$work/ALGEBRA.MKL"
  elapsed=$(( ($(date +%s%N) - start) / 1000 ))
  total=$((total + elapsed))
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
echo "start to first painted grid: mean $((total / runs)) us, best $best us over $runs runs"
if [ -x /usr/bin/time ]; then
  peak=$( { /usr/bin/time -f '%M' "$markolet" --headless --exit-when-idle "$work/ALGEBRA.MKL"; } 2>&1 | tail -n1)
  echo "peak resident memory: $peak KiB"
fi
