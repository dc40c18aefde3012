# Benchmarks of the console memory model.
deskedit_add_benchmark(element_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/element_bench.cpp LIBS memory)
