# The grade book's start on the SDL backend, on virtual X displays: the program itself is run.
find_package(X11 REQUIRED)
add_executable(markolet_sdl_startup_bench ${CMAKE_CURRENT_SOURCE_DIR}/markolet_sdl_startup.cpp)
target_link_libraries(markolet_sdl_startup_bench PRIVATE benchmark::benchmark benchmark::benchmark_main X11::X11)
target_compile_definitions(markolet_sdl_startup_bench PRIVATE WIN16_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                           MARKOLET_PROGRAM="$<TARGET_FILE:markolet>")
add_dependencies(markolet_sdl_startup_bench markolet)
