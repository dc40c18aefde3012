# The memory API's receiver of the console's messages, with the model it stores into.
deskedit_add_fuzzer(mem_api_read_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/mem_api_read_fuzz.cpp
                    LIBS memapi_internal)
if(TARGET mem_api_read_fuzz)
  # The memory API's headers spell Qt's keywords Q_SIGNALS, Q_SLOTS and Q_EMIT.
  target_compile_definitions(mem_api_read_fuzz PRIVATE QT_NO_KEYWORDS)
endif()
