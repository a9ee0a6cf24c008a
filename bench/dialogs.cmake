win16_benchmark(dialog_open_bench ${CMAKE_CURRENT_SOURCE_DIR}/dialog_open.cpp win16)
