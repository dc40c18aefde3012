# The patch editor's largest grid (the input patch, 60 rows by 50 columns): a full repaint of the
# grid with its title strips, and the line cursor following the pointer across it.
deskedit_add_benchmark(patch_grid_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/patch_grid_bench.cpp
                       LIBS patch_window memapi_internal guiserver imagepack)
if(TARGET patch_grid_bench)
  target_include_directories(patch_grid_bench PRIVATE
    ${PROJECT_SOURCE_DIR}/windows/patch/src/grid ${PROJECT_SOURCE_DIR}/windows/patch/src/editor
    ${PROJECT_SOURCE_DIR}/windows/patch/src/guard ${PROJECT_SOURCE_DIR}/windows/patch/src/effect_page)
  target_compile_definitions(patch_grid_bench PRIVATE QT_NO_KEYWORDS)
endif()
