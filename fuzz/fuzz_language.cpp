// Language tables from any bytes: the parser never crashes, and every key it keeps is trimmed and
// free of line breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Log.h"
#include "services/ZarnoLocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        Zarno::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
    Fendrik::ZarnoLocalizationManager table;
    table.ParseLanguage(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : table.dic()) {
        if (key.find_first_of("\r\n") != std::string::npos ||
            value.find_first_of("\r\n=") != std::string::npos) {
            std::abort();
        }
        if (!key.empty() && (key.front() == ' ' || key.back() == ' ')) std::abort();
    }
    return 0;
}
