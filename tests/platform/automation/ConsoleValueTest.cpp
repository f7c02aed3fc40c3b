#include <gtest/gtest.h>

#include <string>

#include "platform/automation/Console.h"

namespace Zarno {
namespace {

// `set` values are JSON where they parse as JSON, else text; JSON nested past the reader's bound does
// not parse, so a hostile value stays a (harmless) text instead of a document every later copy or
// print of which recurses once per level.
TEST(ConsoleValue, JsonNestedPastTheBoundStaysText) {
    const auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    EXPECT_TRUE(Console::ParseValue(nested(256)).is_array());
    for (int levels : {257, 200000}) {
        const nlohmann::json value = Console::ParseValue(nested(levels));
        ASSERT_TRUE(value.is_string()) << levels;
        EXPECT_EQ(value.get<std::string>().size(), 2u * levels);
    }
}

}  // namespace
}  // namespace Zarno
