# The copy benchmarks share their files and cp.
add_library(copy_bench_support OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/copy_bench_support.cpp)
win16_benchmark(install_copy_bench ${CMAKE_CURRENT_SOURCE_DIR}/install_copy.cpp copy_bench_support install_program win16)
win16_benchmark(install_script_bench ${CMAKE_CURRENT_SOURCE_DIR}/install_script.cpp install_program win16)
win16_benchmark(install_whole_bench ${CMAKE_CURRENT_SOURCE_DIR}/install_whole.cpp copy_bench_support install_program win16)
