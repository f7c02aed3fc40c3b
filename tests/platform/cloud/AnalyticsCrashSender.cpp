// analytics_crash_sender DIR BASE FIRST COUNT: logs events "crash_test" with i = FIRST..FIRST+COUNT-1 into
// the queue in DIR while delivering to BASE, writing each i to standard output (4 bytes) once LogEvent has
// returned, then keeps delivering until killed.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/cloud/Analytics.h"
#include "platform/cloud/InstallId.h"
#include "platform/cloud/SegmentUploader.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    using namespace Zarno;
    if (argc != 5) return 2;
    Log::SetEchoToStderr(false);
    const std::filesystem::path dir = argv[1];
    const std::int32_t first = std::atoi(argv[3]);
    const std::int32_t count = std::atoi(argv[4]);

    AnalyticsSettings settings;
    settings.queue.file = dir / AnalyticsQueue::kFileName;
    settings.installId = InstallId::LoadOrCreate(dir);
    settings.batchMaxEvents = 5;
    settings.minBackoff = std::chrono::milliseconds(5);
    settings.maxBackoff = std::chrono::milliseconds(20);
    SegmentSettings segment;
    segment.base = argv[2];
    segment.writeKey = "crash-key";
    Analytics analytics(settings, std::make_unique<SegmentUploader>(segment));

    for (std::int32_t i = first; i < first + count; ++i) {
        analytics.LogEvent("crash_test", {EventParam::Int("i", i)});
        if (::write(STDOUT_FILENO, &i, sizeof i) != sizeof i) return 3;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
