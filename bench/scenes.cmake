# Benchmarks of the scene memory.
deskedit_add_benchmark(scene_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_bench.cpp LIBS memory)
