# Benchmarks of the factory reset of the console memory.
deskedit_add_benchmark(defaults_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/defaults_bench.cpp LIBS memory)
