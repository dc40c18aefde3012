# The library window: opened on a full scene file beside a full scene memory, and its list
# redrawn after a store.
deskedit_add_benchmark(library_window_bench OWN_MAIN
                       SOURCES ${CMAKE_CURRENT_LIST_DIR}/library_window_bench.cpp
                       LIBS library_window memapi_internal console guiserver imagepack)
if(TARGET library_window_bench)
  target_compile_definitions(library_window_bench PRIVATE QT_NO_KEYWORDS)
  target_include_directories(library_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/windows/library/src)
endif()
