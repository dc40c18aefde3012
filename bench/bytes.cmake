# LH5 throughput on a stored-scene-like body, beside liblhasa's -lh5- decoder on the same stream.
deskedit_add_benchmark(lh5_bench SOURCES lh5_bench.cpp LIBS memory PkgConfig::LHASA)
