zarno_bench(autoplay zarno_solver)
target_compile_definitions(bench_autoplay PRIVATE ZARNO_BENCH_SOURCE="${PROJECT_SOURCE_DIR}")
