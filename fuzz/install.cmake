# The setup script reader's fuzz target. The installer's sources are compiled into it, so that
# libFuzzer's coverage reaches them.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(WARNING "setup_script_fuzz needs clang (CMAKE_CXX_COMPILER=clang++); not built")
  return()
endif()

file(GLOB INSTALL_FUZZ_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/install/*.cpp)
add_executable(setup_script_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/setup_script_fuzz.cpp ${INSTALL_FUZZ_SOURCES})
target_include_directories(setup_script_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(setup_script_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(setup_script_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(setup_script_fuzz PRIVATE win16)
