/*
 * Pins how remote text becomes an integer or a boolean, with both conversions checked on the same
 * inputs.
 */
#include <gtest/gtest.h>

#include "services/RemoteValueText.h"

namespace Fendrik {
namespace {

TEST(RemoteValueTextTest, IntegersAndBooleans) {
    struct Case {
        const char* text;
        std::int32_t asInt;
        bool asBool;
    };
    // Text that is not wholly a 32-bit decimal number gives 0, overflow included, though outer
    // spaces are allowed. Only the number 1 is true, so the word "true" is false.
    const Case cases[] = {
        {"1", 1, true},           {"true", 0, false},
        {"2.5", 0, false},        {"", 0, false},
        {" 42 ", 42, false},      {"-7", -7, false},
        {"+9", 9, false},         {"2147483647", 2147483647, false},
        {"2147483648", 0, false}, {"-2147483648", -2147483647 - 1, false},
        {"12abc", 0, false},      {"+-3", 0, false},
        {" 1", 1, false},         {"0x10", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoteValueText::ToInt(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(RemoteValueText::ToBoolean(c.text), c.asBool) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace Fendrik
