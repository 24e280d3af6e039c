# Fails a test whose tool was not found when the build was configured, so it is never skipped silently.
message(FATAL_ERROR "${MESSAGE} was not found when the build was configured; install it (tools/setup.sh) and configure again.")
