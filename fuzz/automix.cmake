# The automix store's exchange form: compressed automix data and index tables from the console
# and from files.
deskedit_add_fuzzer(automix_exchange_fuzz
                    SOURCES ${CMAKE_CURRENT_LIST_DIR}/automix_exchange_fuzz.cpp LIBS memory_internals)
