# The library window's file document: library files from anywhere, read into one category.
deskedit_add_fuzzer(library_file_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/library_file_fuzz.cpp
                    LIBS library_window)
# The console model's headers and Qt's keyword macros do not mix (see memapi/CMakeLists.txt).
target_compile_definitions(library_file_fuzz PRIVATE QT_NO_KEYWORDS)
# The document is the library window's own (its sources' folder).
target_include_directories(library_file_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/windows/library/src)
