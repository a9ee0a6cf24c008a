win16_benchmark(file_dialog_bench ${CMAKE_CURRENT_SOURCE_DIR}/file_dialog.cpp win16)
