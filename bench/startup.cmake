# The grade book's start on the SDL backend, on virtual X displays: the program itself is run,
# beside a program that only opens SDL and presents one frame. The frames are seen through the
# X damage extension's library, which a build without it goes without, and without this bench.
pkg_check_modules(XDAMAGE IMPORTED_TARGET xdamage)
if(NOT XDAMAGE_FOUND)
  message(STATUS "libXdamage not found: the start-up bench is not built")
  return()
endif()
add_executable(sdl_alone_first_frame ${CMAKE_CURRENT_SOURCE_DIR}/sdl_alone_first_frame.cpp)
target_link_libraries(sdl_alone_first_frame PRIVATE PkgConfig::SDL2)
add_executable(markolet_sdl_startup_bench ${CMAKE_CURRENT_SOURCE_DIR}/markolet_sdl_startup.cpp)
target_link_libraries(markolet_sdl_startup_bench PRIVATE benchmark::benchmark benchmark::benchmark_main
                      PkgConfig::X11 PkgConfig::XDAMAGE)
target_compile_definitions(markolet_sdl_startup_bench PRIVATE WIN16_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                           MARKOLET_PROGRAM="$<TARGET_FILE:markolet>"
                           SDL_ALONE_PROGRAM="$<TARGET_FILE:sdl_alone_first_frame>")
add_dependencies(markolet_sdl_startup_bench markolet sdl_alone_first_frame)
