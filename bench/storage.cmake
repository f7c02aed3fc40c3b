find_package(SQLite3 REQUIRED)
zarno_bench(storage zarno_storage SQLite::SQLite3)
