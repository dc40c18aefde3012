# Benchmarks of the group, link and solo procs.
deskedit_add_benchmark(groups_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/groups_bench.cpp LIBS memory)
