#!/bin/sh
# Builds the setup script fuzzer with clang in its own build directory (build/fuzz) and runs it
# for a short while: 60 seconds, or the number of seconds given as the first argument.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$source_dir/build/fuzz"
seconds=${1:-60}

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWIN16_BUILD_FUZZERS=ON -DWIN16_SANITIZE=ON -DWIN16_WARNINGS_AS_ERRORS=OFF \
  -DWIN16_BUILD_TESTS=OFF -DWIN16_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --target setup_script_fuzz

# The fuzzer adds what it learns to a working corpus; the seeds in the tree stay as they are.
corpus="$build_dir/setup_script_corpus"
mkdir -p "$corpus"
cp "$source_dir"/fuzz/corpus/setup_script/* "$corpus"/
"$build_dir/fuzz/setup_script_fuzz" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$corpus"
