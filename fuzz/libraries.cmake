# Fuzz targets of the collections and libraries.
deskedit_add_fuzzer(collection_import_fuzz
                    SOURCES ${CMAKE_CURRENT_LIST_DIR}/collection_import_fuzz.cpp LIBS memory_internals)
