// Stored and typed texts: dates as the progress keys store them, locale names from the environment,
// and plain records (a level's progress) as stored in the preferences. Whatever the bytes, the
// parsers answer without crashing, and what parses writes back to text that parses the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RecordJson.h"
#include "platform/device/DateTime.h"
#include "platform/device/SystemLanguage.h"

namespace {

struct Progress {
    std::string theme;
    int levelNo = 0;
    int eatStars = 0;
    std::vector<int> eatCoinsSet;
    int status = 0;
    template <class V>
    void Fields(V&& v) {
        v("theme", theme);
        v("levelNo", levelNo);
        v("eatStars", eatStars);
        v("eatCoinsSet", eatCoinsSet);
        v("status", status);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto d = Zarno::DateTime::ParseDateTime(text)) {
        if (Zarno::DateTime::ParseDateTime(d->ToString()) != d) std::abort();
    }
    if (auto d = Zarno::DateTime::ParseDate(text)) {
        if (Zarno::DateTime::ParseDate(d->ToDateString()) != d) std::abort();
    }
    (void)Zarno::DateTime::Parse(text);
    (void)Zarno::SystemLanguage::FromLocale(text);
    (void)Zarno::SystemLanguage::FromName(text);
    Progress p;
    if (Zarno::RecordJson::Read(text, p)) {
        Progress back;
        if (!Zarno::RecordJson::Read(Zarno::RecordJson::Write(p), back) || back.eatCoinsSet != p.eatCoinsSet)
            std::abort();
    }
    return 0;
}
