# The host's port texts ("cookie;name") as the system setup dialog's port lists read them.
deskedit_add_fuzzer(midi_ports_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/midi_ports_fuzz.cpp
                    LIBS memapi)
if(TARGET midi_ports_fuzz)
  # The memory API's headers spell Qt's keywords Q_SIGNALS, Q_SLOTS and Q_EMIT.
  target_compile_definitions(midi_ports_fuzz PRIVATE QT_NO_KEYWORDS)
endif()
