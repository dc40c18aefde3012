# Speed of the effect parameter engine: a unit's full refresh, a tempo-synchronised knob turn and
# a curved-path solve.
deskedit_add_benchmark(effect_engine_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/effect_engine_bench.cpp
                       LIBS memory_internals)
