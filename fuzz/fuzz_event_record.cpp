// Rows of the analytics queue as read back from disk: any bytes decode or fail cleanly, and whatever
// decodes encodes to a record that decodes to the same event.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cloud/EventRecord.h"
#include "platform/cloud/SegmentUploader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zarno;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    QueuedEvent event;
    std::string error;
    if (!EventRecord::Decode(text, event, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    QueuedEvent again;
    if (!EventRecord::Decode(EventRecord::Encode(event), again, error)) std::abort();
    if (again.messageId != event.messageId || again.event.name != event.event.name ||
        again.event.params.size() != event.event.params.size())
        std::abort();
    for (std::size_t i = 0; i < event.event.params.size(); ++i) {
        if (again.event.params[i].value.index() != event.event.params[i].value.index()) std::abort();
    }
    (void)SegmentUploader::BatchBody({event}, {});
    return 0;
}
