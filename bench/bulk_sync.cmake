# A full bulk synchronisation each way against the simulated console at a multiple of the wire
# rate, against the time the wire and the prescribed pauses take.
deskedit_add_benchmark(bulk_sync_bench OWN_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/bulk_sync_bench.cpp
                       LIBS memapi_internal console)
if(TARGET bulk_sync_bench)
  target_compile_definitions(bulk_sync_bench PRIVATE QT_NO_KEYWORDS)
endif()
