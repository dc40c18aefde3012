# The field rotation controls: a full repaint of the scope, a preview frame, a rebuild of the
# preview's buffer.
deskedit_add_benchmark(rotation_controls_bench OWN_MAIN
                       SOURCES ${CMAKE_CURRENT_LIST_DIR}/rotation_controls_bench.cpp
                       LIBS effect_controls memapi_internal)
if(TARGET rotation_controls_bench)
  target_include_directories(rotation_controls_bench PRIVATE
                             ${PROJECT_SOURCE_DIR}/effects/controls/src/rotation)
  target_compile_definitions(rotation_controls_bench PRIVATE QT_NO_KEYWORDS)
endif()
