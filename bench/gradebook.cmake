# The grade book's benchmarks; the ones that run the program share its start-up on a full class.
add_library(gradebook_bench_support OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/gradebook_bench_support.cpp
                                          ${CMAKE_CURRENT_SOURCE_DIR}/program_time.cpp)
target_include_directories(gradebook_bench_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(gradebook_bench_support PUBLIC win16 benchmark::benchmark)

win16_benchmark(gradebook_file_bench ${CMAKE_CURRENT_SOURCE_DIR}/gradebook_file.cpp markolet_program win16)
win16_benchmark(gradebook_paint_bench ${CMAKE_CURRENT_SOURCE_DIR}/gradebook_paint.cpp
                gradebook_bench_support markolet_program win16)
win16_benchmark(gradebook_keys_bench ${CMAKE_CURRENT_SOURCE_DIR}/gradebook_keys.cpp
                gradebook_bench_support markolet_program win16)
win16_benchmark(gradebook_commands_bench ${CMAKE_CURRENT_SOURCE_DIR}/gradebook_commands.cpp
                gradebook_bench_support markolet_program win16)
