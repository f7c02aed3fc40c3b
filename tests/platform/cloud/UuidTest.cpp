/*
 * Generates a hundred ids to check their form and distinctness, then checks that IsValid takes
 * upper-case digits but refuses malformed texts.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/cloud/Uuid.h"

namespace Zarno {
namespace {

TEST(Uuid, GeneratesDistinctLowercaseVersionFourIdsAndKnowsTheCanonicalForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = Uuid::Generate();
        // Ends the test on a malformed id, so the fixed indexes 14 and 19 below stay in range.
        ASSERT_TRUE(Uuid::IsValid(id)) << id;
        EXPECT_EQ(id[14], '4') << "version 4: " << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << "RFC 4122 variant: " << id;
        EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
    struct Case {
        const char* text;
        bool valid;
    };
    // The third text lacks the first hyphen but has an x at its end, so it is still 36 characters
    // long and a length check alone would accept it.
    for (const Case& c : {Case{"3F9C2A7E-5B1D-4C8E-9A0B-6D2F4E7C1A58", true},
                          Case{"3f9c2a7e-5b1d-4c8e-9a0b-6d2f4e7c1a5", false},
                          Case{"3f9c2a7e5b1d-4c8e-9a0b-6d2f4e7c1a58x", false},
                          Case{"3f9c2a7e-5b1d-4c8e-9a0b-6d2f4e7c1a5g", false}, Case{"", false}}) {
        EXPECT_EQ(Uuid::IsValid(c.text), c.valid) << c.text;
    }
}

}  // namespace
}  // namespace Zarno
