# The placement of the console's meter data into the meter slots.
deskedit_add_fuzzer(meter_placement_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/meter_placement_fuzz.cpp
                    LIBS memapi_codec)
