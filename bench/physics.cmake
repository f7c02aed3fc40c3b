zarno_bench(physics zarno_physics)
