/*
 * Checks which JSON texts are accepted, and what a caller is left with when a text is refused: a
 * false result, a null output and a printable message that gives line, column and reason. The same
 * nesting bound is then checked through RecordJson, which reports the parser's message unchanged.
 * Expected columns count from 1, and many rows depend on them exactly.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonReader.h"
#include "platform/core/RecordJson.h"

namespace Zarno {
namespace {

// Nested(2, "1") gives [[1]]. With no text before it, the bracket in column k opens level k, so
// the first one past a bound of 256 stands in column 257.
std::string Nested(int levels, const std::string& inside = "") {
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

TEST(JsonReader, RefusesWithLineColumnAndReason) {
    struct Case {
        std::string text;
        const char* message;  // empty: parses
    };
    const Case cases[] = {
        {"{", "not valid JSON at line 1, column 2: syntax error while parsing object key"},
        {"{\n  \"a\": [1, 2,, 3]\n}",
         "not valid JSON at line 2, column 14: syntax error while parsing value"},
        {"{\"a\": 1,}", "not valid JSON at line 1, column 9"},
        {"", "not valid JSON at line 1, column 1"},
        {"[1] x", "not valid JSON at line 1, column 5"},
        {"1e400", "not valid JSON: number overflow"},
        // Reasons quote what was read; they stay printable for logs and console answers.
        {"\"\x01",
         "not valid JSON at line 1, column 2: syntax error while parsing value - invalid string: "
         "control character U+0001 (SOH) must be escaped"},
        {Nested(256), ""},
        {Nested(257), "nested deeper than 256 levels at line 1, column 257"},
        {"{\"a\":\n " + Nested(256) + "}", "nested deeper than 256 levels at line 2, column 257"},
        {Nested(200000), "nested deeper than 256 levels at line 1, column 257"},
        // Brackets inside strings are text, escaped quotes included.
        {"[\"" + std::string(300, '[') + "\\\"" + std::string(300, '{') + "\"]", ""},
    };
    for (const Case& c : cases) {
        // Starts as a number so that the null check after a refusal shows that Parse reset it.
        nlohmann::json out = 5;
        std::string error;
        const bool ok = JsonReader::Parse(c.text, out, error);
        const std::string shown = c.text.substr(0, 40);
        if (*c.message == '\0') {
            EXPECT_TRUE(ok) << shown << ": " << error;
            continue;
        }
        EXPECT_FALSE(ok) << shown;
        EXPECT_TRUE(out.is_null()) << shown;
        // rfind with position 0 can match only at the start, so a row may give just the beginning
        // of the message and leave out the parser's longer wording.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << shown << "\n got: " << error;
        for (char ch : error) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << shown << ": " << error;
    }
}

TEST(JsonReader, DepthBoundIsTheCallersAndOrderedJsonKeepsOrder) {
    nlohmann::ordered_json out;
    std::string error;
    EXPECT_FALSE(JsonReader::Parse(R"({"a": {"b": 1}})", out, error, 1));
    // The outer object is level 1; the inner brace is the seventh character and opens level 2.
    EXPECT_EQ(error, "nested deeper than 1 levels at line 1, column 7");
    ASSERT_TRUE(JsonReader::Parse(R"({"z": 1, "a": 2})", out, error));
    EXPECT_EQ(out.begin().key(), "z");
}

// Stored records come from outside too: a record nested past the bound is refused before it is read.
struct Coins {
    std::vector<int> coins;
    template <class V>
    void Fields(V&& v) {
        v("coins", coins);
    }
};

TEST(JsonReader, RecordsAreBoundedToo) {
    Coins record;
    std::string error;
    EXPECT_FALSE(RecordJson::Read("{\"coins\": " + Nested(300, "1") + "}", record, &error));
    // Ten characters precede the first bracket and the object itself is level 1, so the 256th
    // bracket, in column 10 + 256 = 266, is the first too deep.
    EXPECT_EQ(error, "nested deeper than 256 levels at line 1, column 266");
    EXPECT_FALSE(RecordJson::Read("{\"coins\": [1,", record, &error));
    // The text is 13 characters long; the error is placed just past its end.
    EXPECT_EQ(error.rfind("not valid JSON at line 1, column 14", 0), 0u) << error;
}

}  // namespace
}  // namespace Zarno
