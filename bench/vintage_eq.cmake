# The vintage EQ: the model's whole response and the six bands' own curves over the graph's width,
# and one repaint of the response graph with every band on.
deskedit_add_benchmark(vintage_eq_bench OWN_MAIN
                       SOURCES ${CMAKE_CURRENT_LIST_DIR}/vintage_eq_bench.cpp
                       LIBS effect_dynamics guiserver imagepack)
if(TARGET vintage_eq_bench)
  target_compile_definitions(vintage_eq_bench PRIVATE QT_NO_KEYWORDS)
endif()
