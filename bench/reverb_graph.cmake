# The reverb graph at its largest range (50 s): a full repaint with every layer recomputed (the
# three band envelopes, the reverb-time and the filter curves), and a repaint of what is there.
deskedit_add_benchmark(reverb_graph_bench OWN_MAIN
                       SOURCES ${CMAKE_CURRENT_LIST_DIR}/reverb_graph_bench.cpp
                       LIBS reverb_graph guiserver imagepack)
if(TARGET reverb_graph_bench)
  target_compile_definitions(reverb_graph_bench PRIVATE QT_NO_KEYWORDS)
endif()
