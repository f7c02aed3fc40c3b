zarno_bench(core zarno_core)
