# Presenting to host windows, at each scale factor.
win16_benchmark(host_scale_bench ${CMAKE_CURRENT_SOURCE_DIR}/host_scale.cpp win16 PkgConfig::SDL2)
