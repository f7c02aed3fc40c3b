# Parsers of what the cloud services answer and of what the cloud clients stored.
zarno_fuzz(ofrep_response fuzz_ofrep_response.cpp zarno_cloud)
zarno_fuzz(event_record fuzz_event_record.cpp zarno_cloud)
zarno_fuzz(remote_config_cache fuzz_remote_config_cache.cpp zarno_cloud)
zarno_fuzz(retry_after fuzz_retry_after.cpp zarno_cloud)
