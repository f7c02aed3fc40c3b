/*
 * Checks how OfrepResponse turns flag-server JSON into setting texts, a flag set and printable
 * error reasons. Single values go through ValueText, whole bulk bodies through ParseFlags, which
 * fills a Flags result and an error text, and error bodies through ErrorReason. Literal texts go
 * in and results are compared, so no server or shared state is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cloud/OfrepResponse.h"

namespace Zarno {
namespace {

using nlohmann::json;

TEST(OfrepResponse, FlagValuesBecomeSettingTexts) {
    struct Case {
        const char* value;  // JSON
        std::optional<std::string> text;
    };
    // Integers must keep their digits: 18446744073709551615 is the largest unsigned 64-bit value
    // and would be rounded if it went through a double. Floating values that are whole, 3.0 and
    // 1e3, lose their fraction or exponent. Only null gives no text at all; an empty string stays
    // a value.
    const Case cases[] = {
        {R"("Rate Us")", "Rate Us"},
        {R"("")", ""},
        {R"("  7 ")", "  7 "},
        {"240", "240"},
        {"-3", "-3"},
        {"9223372036854775807", "9223372036854775807"},
        {"18446744073709551615", "18446744073709551615"},
        {"2.5", "2.5"},
        {"0.1", "0.1"},
        {"3.0", "3"},
        {"1e3", "1000"},
        {"-0.25", "-0.25"},
        {"true", "1"},  // the texts a switch reads as on and off
        {"false", "0"},
        {R"({"a":1,"b":[true]})", R"({"a":1,"b":[true]})"},
        {"null", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(OfrepResponse::ValueText(json::parse(c.value)), c.text) << c.value;
}

TEST(OfrepResponse, BulkDocumentKeepsGoodFlagsAndSkipsTheRest) {
    const std::string body = R"({
      "flags": [
        {"key": "ns_game_revive_max", "value": 3, "reason": "STATIC", "variant": "default"},
        {"key": "ns_rate_title", "value": "Rate Zarno", "reason": "TARGETING_MATCH"},
        {"key": "missing", "errorCode": "FLAG_NOT_FOUND", "errorDetails": "Flag 'missing' was not found"},
        {"key": "ns_game_revive_gems", "value": 0, "errorCode": "PARSE_ERROR", "reason": "ERROR"},
        {"key": "ns_game_show_chest_chance", "errorCode": "GENERAL", "value": 100},
        {"key": "code_default", "reason": "DEFAULT"},
        {"key": "ns_noti_enabled", "value": true, "reason": "SPLIT"},
        {"value": 1},
        "junk",
        {"key": "ns_game_revive_max", "value": 4, "reason": "STATIC"}
      ],
      "metadata": {"version": "v12"},
      "eventStreams": [{"type": "sse", "url": "https://sse.example.com/x"}]
    })";
    OfrepResponse::Flags flags;
    std::string error;
    ASSERT_TRUE(OfrepResponse::ParseFlags(body, flags, error)) << error;
    // ns_game_revive_max stands in the body twice, as 3 and later as 4, and the later entry wins.
    // code_default has neither a value nor an errorCode, so it adds nothing here and does not
    // count as skipped either.
    const ConfigValues expected = {
        {"ns_game_revive_max", "4"}, {"ns_rate_title", "Rate Zarno"}, {"ns_noti_enabled", "1"}};
    EXPECT_EQ(flags.values, expected) << "a failed evaluation's value is not applied, wherever it stands";
    ASSERT_EQ(flags.skipped.size(), 5u);  // the three failures, the keyless entry, the non-object
    // Skipped entries keep the order of the document, so indexes 0 to 2 are the three entries with
    // an errorCode.
    EXPECT_NE(flags.skipped[0].find("FLAG_NOT_FOUND"), std::string::npos);
    EXPECT_NE(flags.skipped[1].find("ns_game_revive_gems (PARSE_ERROR)"), std::string::npos);
    EXPECT_NE(flags.skipped[2].find("ns_game_show_chest_chance (GENERAL)"), std::string::npos);
}

TEST(OfrepResponse, RefusesBodiesThatAreNotBulkDocuments) {
    // Under "flags" this is still an array holding one non-object, which would otherwise just be
    // skipped like "junk" above. Its nesting depth is what makes the whole body refused.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string& body :
         {std::string(""), std::string("{\"flags\": [ {"), std::string("[]"), std::string("{\"flags\": {}}"),
          std::string("{\"errorCode\": \"GENERAL\"}"), std::string("{\"flags\": ") + deep + "}"}) {
        OfrepResponse::Flags flags;
        std::string error;
        EXPECT_FALSE(OfrepResponse::ParseFlags(body, flags, error)) << body;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(flags.values.empty());
    }
}

TEST(OfrepResponse, ErrorBodiesGiveAPrintableReason) {
    EXPECT_EQ(
        OfrepResponse::ErrorReason(R"({"errorCode":"INVALID_CONTEXT","errorDetails":"no targetingKey"})"),
        "INVALID_CONTEXT: no targetingKey");
    EXPECT_EQ(OfrepResponse::ErrorReason(R"({"errorDetails":"internal error"})"), "internal error");
    // Inside the raw string \n is a JSON escape, so the parsed text holds a real newline, which
    // comes out as a question mark to keep the reason on one line.
    EXPECT_EQ(OfrepResponse::ErrorReason(R"({"errorDetails":"line\nbreak"})"), "line?break");
    EXPECT_EQ(OfrepResponse::ErrorReason("<html>502 Bad Gateway</html>"), "");
    EXPECT_LE(OfrepResponse::ErrorReason(R"({"errorDetails":")" + std::string(5000, 'x') + "\"}").size(),
              310u);
}

}  // namespace
}  // namespace Zarno
