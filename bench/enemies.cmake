zarno_bench(enemies zarno_app)
target_compile_definitions(bench_enemies PRIVATE ZARNO_BENCH_ASSETS="${PROJECT_SOURCE_DIR}/assets")
