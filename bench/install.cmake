win16_benchmark(install_copy_bench ${CMAKE_CURRENT_SOURCE_DIR}/install_copy.cpp install_program win16)
win16_benchmark(install_script_bench ${CMAKE_CURRENT_SOURCE_DIR}/install_script.cpp install_program win16)
win16_benchmark(install_whole_bench ${CMAKE_CURRENT_SOURCE_DIR}/install_whole.cpp install_program win16)
