# The grade report rendered to PDF.
win16_benchmark(print_report_bench ${CMAKE_CURRENT_SOURCE_DIR}/print_report.cpp markolet_program win16)
