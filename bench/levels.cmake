zarno_bench(levels zarno_solver nlohmann_json::nlohmann_json)
target_compile_definitions(bench_levels PRIVATE ZARNO_BENCH_SOURCE="${PROJECT_SOURCE_DIR}")
