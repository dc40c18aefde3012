# The host's bytes at the plug-in boundary: the records of the host's event queue and the session
# block in the host's stream, both met by the main component with the real memory API.
foreach(target host_events_fuzz host_session_fuzz)
  deskedit_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
                      LIBS host_internals host_fake_host)
endforeach()
