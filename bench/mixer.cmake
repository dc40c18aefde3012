# The mixer window: opening it (construction to first paint) and a layer change (the 20 strips
# rebound), each against the goal the window is held to.
deskedit_add_benchmark(mixer_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/mixer_bench.cpp
                       LIBS mixer_window memapi_internal guiserver)
if(TARGET mixer_bench)
  target_include_directories(mixer_bench PRIVATE ${PROJECT_SOURCE_DIR}/windows/mixer/src/layer
                             ${PROJECT_SOURCE_DIR}/windows/mixer/src/strip)
  target_compile_definitions(mixer_bench PRIVATE QT_NO_KEYWORDS)
endif()
