// Write-ahead logs as found beside a store before it opens: any bytes are judged without a crash, and a
// sound log stays sound when cut shorter, as a kill during a write leaves it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/WalCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zarno;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool sound = !WalCheck::Inspect(bytes).has_value();
    const std::size_t cut = size / 2;
    if (sound && cut >= WalCheck::kHeaderBytes && WalCheck::Inspect(bytes.substr(0, cut))) std::abort();
    return 0;
}
