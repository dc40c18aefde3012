# The memory API's document loaders: session documents and console files.
deskedit_add_fuzzer(session_load_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/session_load_fuzz.cpp
                    LIBS memapi_internal)
# The console model's headers and Qt's keyword macros do not mix (see memapi/CMakeLists.txt).
target_compile_definitions(session_load_fuzz PRIVATE QT_NO_KEYWORDS)
# What a refused document must leave unchanged is read through the category table's accessors.
target_include_directories(session_load_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/memapi/src)
