# Fuzz targets of the scene memory.
deskedit_add_fuzzer(scene_data_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/scene_data_fuzz.cpp
                    LIBS memory_internals)
