# The vintage EQ model: the whole response and the six bands' own curves over the graph's width.
deskedit_add_benchmark(vintage_eq_bench
                       SOURCES ${CMAKE_CURRENT_LIST_DIR}/vintage_eq_bench.cpp
                       LIBS dynamics_maths)
