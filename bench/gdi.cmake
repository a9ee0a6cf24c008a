win16_benchmark(gdi_text_bench ${CMAKE_CURRENT_SOURCE_DIR}/gdi_text.cpp win16)
