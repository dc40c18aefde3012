# The library window's file document: a full scene library file saved and loaded.
deskedit_add_benchmark(library_file_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/library_file_bench.cpp
                       LIBS library_window console)
if(TARGET library_file_bench)
  target_compile_definitions(library_file_bench PRIVATE QT_NO_KEYWORDS)
  target_include_directories(library_file_bench PRIVATE ${PROJECT_SOURCE_DIR}/windows/library/src)
endif()
