# Effect parameter buffers come from console messages, bulk dumps and files. This target runs the
# text and tempo operations of the effect model over arbitrary buffers.
deskedit_add_fuzzer(effect_text_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/effect_text_fuzz.cpp
                    LIBS memory_internals)
