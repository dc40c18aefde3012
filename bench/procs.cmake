# Benchmarks of the element procs and pair copies.
deskedit_add_benchmark(procs_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/procs_bench.cpp LIBS memory)
