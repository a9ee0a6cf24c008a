#!/bin/sh
# Builds the fuzz targets with clang in their own build directory (build/fuzz) and runs each
# for a short while: 15 seconds each, or the number of seconds given as the first argument
# (docs/fuzzing.md says how to run them long).
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$source_dir/build/fuzz"
seconds=${1:-15}

cmake -S "$source_dir" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWIN16_BUILD_FUZZERS=ON -DWIN16_SANITIZE=ON \
  -DWIN16_BUILD_TESTS=OFF -DWIN16_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --target setup_script_fuzz copy_engine_fuzz gradebook_file_fuzz save_fuzz dos_path_fuzz help_file_fuzz \
  progman_command_fuzz png_file_fuzz

# Runs one target on a working copy of its seeds, to which it adds what it learns; the seeds
# in the tree stay as they are.
run() {
  target=$1 seeds=$2 max_len=$3
  corpus="$build_dir/${seeds}_corpus"
  mkdir -p "$corpus"
  cp "$source_dir/fuzz/corpus/$seeds"/* "$corpus"/
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 "$corpus"
}
run setup_script_fuzz setup_script 65535
run copy_engine_fuzz copy_engine 65535
run dos_path_fuzz dos_path 4096
run gradebook_file_fuzz gradebook_file 12400
run save_fuzz save 12600
run help_file_fuzz help_file 65535
run progman_command_fuzz progman_command 4200
run png_file_fuzz png_file 4096
