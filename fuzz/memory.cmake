# Fuzz targets of the console memory model.
deskedit_add_fuzzer(element_store_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/element_store_fuzz.cpp
                    LIBS memory)
