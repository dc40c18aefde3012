# Benchmarks of the collections and libraries.
deskedit_add_benchmark(collection_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/collection_bench.cpp
                       LIBS memory_internals)
