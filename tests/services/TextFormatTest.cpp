/*
 * Checks how numbered placeholders in a pattern are filled from a list of arguments, and which
 * malformed or unmatched ones come back as plain text.
 */
#include <gtest/gtest.h>

#include "services/TextFormat.h"

namespace Fendrik {
namespace {

TEST(TextFormatTest, PlaceholdersAsTheGameWritesThem) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // The number after D is a minimum count of digits, not a width: 7 under D3 becomes 007, 1000
    // stays whole, and -3 under D2 becomes -03.
    const Case cases[] = {
        {"{0}/3", {"2"}, "2/3"},
        {"{0}/{1}", {"12", "40"}, "12/40"},
        {"{0}-LV.{1}", {"Meadow", "3"}, "Meadow-LV.3"},
        {"Level_{0}_{1:D3}", {"T", "7"}, "Level_T_007"},
        {"Level_{0}_{1:D3}", {"T", "1000"}, "Level_T_1000"},
        {"{0:D1}:{1:D2}", {"4", "5"}, "4:05"},
        {"{0:D2}", {"-3"}, "-03"},
        {"{{0}} {0}", {"x"}, "{0} x"},
        {"{2} stays", {"a"}, "{2} stays"},
        {"{0:X4} stays", {"1"}, "{0:X4} stays"},
        {"open {0", {"a"}, "open {0"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_EQ(TextFormat::Format("{0} x {1}", 2, "37"), "2 x 37");
}

}  // namespace
}  // namespace Fendrik
