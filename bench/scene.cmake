zarno_bench(scene zarno_core)
