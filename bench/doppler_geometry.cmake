# The auto-doppler trajectory's computing half, as the field runs it after every edit: the walk
# of a movement frame by frame into the unit's position queue, the sampled parabola, and the
# pitch curve over the queue.
deskedit_add_benchmark(doppler_geometry_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/doppler_geometry_bench.cpp
                       LIBS effect_controls)
if(TARGET doppler_geometry_bench)
  target_include_directories(doppler_geometry_bench PRIVATE
                             ${PROJECT_SOURCE_DIR}/effects/controls/src/doppler)
endif()
