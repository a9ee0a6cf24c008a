# The grade book's file fuzz target: the program's sources are compiled into it, so that
# libFuzzer's coverage reaches them.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "gradebook_file_fuzz needs clang (CMAKE_CXX_COMPILER=clang++); not built")
  return()
endif()

file(GLOB_RECURSE GRADEBOOK_FUZZ_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/gradebook/*.cpp)
add_executable(gradebook_file_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/gradebook_file_fuzz.cpp ${GRADEBOOK_FUZZ_SOURCES})
target_include_directories(gradebook_file_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(gradebook_file_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(gradebook_file_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(gradebook_file_fuzz PRIVATE win16)
