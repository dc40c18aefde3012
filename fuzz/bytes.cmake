# Decoders of the console memory's byte formats: the record container of session, console and
# library files, and the LH5 streams of stored scenes and automix data.
deskedit_add_fuzzer(smt_container_fuzz SOURCES smt_container_fuzz.cpp LIBS memory)
deskedit_add_fuzzer(lh5_decode_fuzz SOURCES lh5_decode_fuzz.cpp LIBS memory)
