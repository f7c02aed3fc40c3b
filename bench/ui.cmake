zarno_bench(ui zarno_ui)
target_compile_definitions(bench_ui PRIVATE ZARNO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
