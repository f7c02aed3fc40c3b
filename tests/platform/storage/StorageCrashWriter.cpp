// The child of the crash tests: opens the store, then writes the crash pattern and flushes it in a loop,
// writing the number of each completed flush (4 bytes, native order) to standard output, until it is
// killed. Exits 3 when a flush fails, 4 when the reader is gone.
//
// Usage: storage_crash_writer FILE [CHECKPOINT_DELAY_MS]

#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "CrashPattern.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        return 2;
    }
    Zarno::PreferenceStoreSettings settings{.file = argv[1], .flushOnDestroy = false};
    if (argc == 3) {
        settings.checkpointDelayMs = std::atoi(argv[2]);
    }
    Zarno::PreferenceStore store(settings);
    std::int32_t seq = store.GetInt("seq", 0);
    for (;;) {
        ++seq;
        Zarno::Test::WriteCrashPattern(store, seq);
        if (!store.Flush()) {
            return 3;
        }
        if (::write(STDOUT_FILENO, &seq, sizeof seq) != static_cast<ssize_t>(sizeof seq)) {
            return 4;
        }
    }
}
