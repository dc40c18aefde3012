# Speed of the effect parameter texts and of a tempo change.
deskedit_add_benchmark(effect_text_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/effect_text_bench.cpp
                       LIBS memory_internals)
