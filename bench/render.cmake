zarno_bench(render zarno_render)
target_compile_definitions(bench_render PRIVATE ZARNO_ASSETS="${PROJECT_SOURCE_DIR}/assets")
