# The effect parameter engine over arbitrary unit contents, positions and values.
deskedit_add_fuzzer(effect_engine_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/effect_engine_fuzz.cpp
                    LIBS memory_internals)
