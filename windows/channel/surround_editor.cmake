# The surround editor: the window in which one input channel's surround position, divergence and
# LFE level are placed, with the speakers of the console's surround mode and their buses.
file(GLOB surround_editor_sources CONFIGURE_DEPENDS src/surround/*.cpp src/surround/*.h)
target_sources(channel_window PRIVATE ${surround_editor_sources})
target_include_directories(channel_window PRIVATE src/surround)

file(GLOB surround_editor_tests CONFIGURE_DEPENDS tests/surround/*_test.cpp)
if(surround_editor_tests)
  deskedit_add_test(surround_editor_tests SOURCES ${surround_editor_tests}
                    LIBS channel_window testsupport deskedit_qtest_main Qt6::Test)
  if(TARGET surround_editor_tests)
    # With the workspace of the folder's window tests.
    target_include_directories(surround_editor_tests PRIVATE src/surround tests)
    target_compile_definitions(surround_editor_tests PRIVATE QT_NO_KEYWORDS
      # The pictures of the editor in its surround modes are written here, to be looked at by eye.
      SURROUND_EDITOR_PICTURES_DIR="${CMAKE_CURRENT_BINARY_DIR}/pictures")
  endif()
endif()
