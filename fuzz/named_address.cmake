# The named-address parser: addresses come from window forms and, later, from files.
deskedit_add_fuzzer(symbolic_address_fuzz
                    SOURCES ${CMAKE_CURRENT_LIST_DIR}/symbolic_address_fuzz.cpp LIBS memapi_names)
