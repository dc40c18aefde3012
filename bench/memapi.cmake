# Benchmarks of the memory API: the parameter road from a control to the console and back.
deskedit_add_benchmark(memapi_road_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/memapi_road_bench.cpp
                       LIBS memapi_internal)
if(TARGET memapi_road_bench)
  # The memory API's headers spell the toolkit's keywords out.
  target_compile_definitions(memapi_road_bench PRIVATE QT_NO_KEYWORDS)
endif()
