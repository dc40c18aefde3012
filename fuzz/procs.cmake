# Fuzz targets of the element procs and pair copies.
deskedit_add_fuzzer(element_procs_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/element_procs_fuzz.cpp
                    LIBS memory)
