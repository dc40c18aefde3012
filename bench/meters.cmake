# The meter path: the simulated console's meter data to the widgets of a full mixer view, the
# segment meters' own drawing, and the meter window with the master panel open.
deskedit_add_benchmark(meters_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/meters_bench.cpp
                       LIBS memapi_internal console widgets mixer_window)
if(TARGET meters_bench)
  # The meter proxy is the memory API's own; the memory API's headers spell the toolkit's
  # keywords out.
  target_include_directories(meters_bench PRIVATE ${PROJECT_SOURCE_DIR}/memapi/src)
  target_compile_definitions(meters_bench PRIVATE QT_NO_KEYWORDS)
endif()
