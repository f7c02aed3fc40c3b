# Parsers of what the stores find on disk before SQLite reads it.
zarno_fuzz(wal_check fuzz_wal_check.cpp zarno_storage)
