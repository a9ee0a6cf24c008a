win16_benchmark(listbox_directory_bench ${CMAKE_CURRENT_SOURCE_DIR}/listbox_directory.cpp win16)
