# The generic effect editor: the rebuild of the window for a new effect type.
deskedit_add_benchmark(effect_unit_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/effect_unit_bench.cpp
                       LIBS effect_unit memapi_internal)
if(TARGET effect_unit_bench)
  # The editor's class is private to its folder; the memory API's headers spell the toolkit's
  # keywords out.
  target_include_directories(effect_unit_bench PRIVATE ${PROJECT_SOURCE_DIR}/effects/unit/src
                             ${PROJECT_SOURCE_DIR}/effects/unit/src/generic)
  target_compile_definitions(effect_unit_bench PRIVATE QT_NO_KEYWORDS)
endif()
