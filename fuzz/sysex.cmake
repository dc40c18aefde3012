# Decoders of the console's system-exclusive messages: the codec's parsers, which the editor's
# receiver uses, and the simulated console's receive path.
deskedit_add_fuzzer(sysex_parse_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/sysex_parse_fuzz.cpp
                    LIBS memapi_codec)
deskedit_add_fuzzer(console_receive_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/console_receive_fuzz.cpp
                    LIBS console)
