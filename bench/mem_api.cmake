# The memory API's receiver on the console's traffic, against the MIDI wire rate.
deskedit_add_benchmark(mem_api_read_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/mem_api_read_bench.cpp
                       LIBS memapi_internal console)
if(TARGET mem_api_read_bench)
  target_compile_definitions(mem_api_read_bench PRIVATE QT_NO_KEYWORDS)
endif()
