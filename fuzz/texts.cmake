zarno_fuzz(texts fuzz_texts.cpp zarno_core zarno_device)
