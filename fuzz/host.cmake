# The host's bytes at the plug-in boundary: the records of the host's event queue and the session
# block in the host's stream, both met by the main component with the real memory API.
foreach(target host_events_fuzz host_session_fuzz)
  deskedit_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
                      LIBS host_internals host_fake_host memapi_internal)
endforeach()
# What a refused session block must leave unchanged is read through the category table's
# accessors (see documents.cmake).
target_include_directories(host_session_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/memapi/src)
target_compile_definitions(host_session_fuzz PRIVATE QT_NO_KEYWORDS)
