# The room editor's position view: a full repaint with a spline trajectory and six loudspeakers,
# and a drag of 100 pointer moves.
deskedit_add_benchmark(room_view_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/room_view_bench.cpp
                       LIBS room_editor memapi_internal)
if(TARGET room_view_bench)
  # The view's class is private to its folder; the memory API's headers spell the toolkit's
  # keywords out.
  target_include_directories(room_view_bench PRIVATE ${PROJECT_SOURCE_DIR}/effects/room/src/view
                             ${PROJECT_SOURCE_DIR}/effects/room/src/geometry)
  target_compile_definitions(room_view_bench PRIVATE QT_NO_KEYWORDS)
endif()
