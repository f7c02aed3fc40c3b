zarno_fuzz(language fuzz_language.cpp zarno_services)
