# Decoding every embedded image once, and the memory the decoded images take.
deskedit_add_benchmark(imagepack_bench SOURCES imagepack_bench.cpp LIBS imagepack Qt6::Gui)
