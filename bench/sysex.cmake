# The codec's parsers on the console's traffic, against the MIDI wire rate.
deskedit_add_benchmark(sysex_parse_bench OWN_MAIN SOURCES sysex_parse_bench.cpp LIBS memapi_codec)
