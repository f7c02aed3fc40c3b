#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cloud/CloudAddress.h"
#include "platform/cloud/CloudService.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

using Kind = CloudAddress::Kind;

TEST(CloudAddress, TransportRule) {
    struct Case {
        const char* text;
        Kind kind;
        const char* base;  // for remote kinds
    };
    const Case cases[] = {
        {"https://flags.example.com", Kind::Https, "https://flags.example.com"},
        {"https://flags.example.com:8443/zarno/", Kind::Https, "https://flags.example.com:8443/zarno"},
        {"HTTPS://Flags.Example.com/api", Kind::Https, "https://flags.example.com/api"},
        {"http://127.0.0.1:8016", Kind::LoopbackHttp, "http://127.0.0.1:8016"},
        {"http://127.1.2.3", Kind::LoopbackHttp, "http://127.1.2.3"},
        {"http://localhost:9000/", Kind::LoopbackHttp, "http://localhost:9000"},
        {"http://[::1]:9000", Kind::LoopbackHttp, "http://[::1]:9000"},
        {"http://flags.example.com", Kind::Invalid, ""},
        {"http://128.0.0.1", Kind::Invalid, ""},
        {"http://localhost.example.com", Kind::Invalid, ""},
        {"http://127.0.0.1.nip.io", Kind::Invalid, ""},
        {"ftp://127.0.0.1/flags", Kind::Invalid, ""},
        {"https://user:secret@flags.example.com", Kind::Invalid, ""},
        {"https://flags.example.com/?token=abc", Kind::Invalid, ""},
        {"flags.example.com", Kind::Invalid, ""},
        {"", Kind::Invalid, ""},
    };
    for (const Case& c : cases) {
        const CloudAddress a = CloudAddress::Parse(c.text);
        EXPECT_EQ(a.kind(), c.kind) << c.text << ": " << a.error();
        if (a.IsRemote()) {
            EXPECT_EQ(a.base(), c.base) << c.text;
        }
        if (c.kind == Kind::Invalid) {
            EXPECT_FALSE(a.error().empty()) << c.text;
        }
    }
}

TEST(CloudAddress, FileAddresses) {
    EXPECT_EQ(CloudAddress::Parse("file:/srv/flags.json").file(), "/srv/flags.json");
    EXPECT_EQ(CloudAddress::Parse("file:///srv/flags.json").file(), "/srv/flags.json");
    EXPECT_EQ(CloudAddress::Parse("file://localhost/srv/flags.json").file(), "/srv/flags.json");
    EXPECT_EQ(CloudAddress::Parse("file:tuning/flags.json").file(), "tuning/flags.json");
    EXPECT_EQ(CloudAddress::Parse("file://otherhost/flags.json").kind(), Kind::Invalid);
    EXPECT_EQ(CloudAddress::Parse("file:").kind(), Kind::Invalid);
}

TEST(CloudAddress, ARefusedAddressIsNamedInTheLogWithItsReasonAndNoCredential) {
    struct Case {
        const char* text;
        const char* named;   // how the log shows it
        const char* reason;  // a fragment of why
    };
    const Case cases[] = {
        {"http://flags.example.com/zarno", "\"http://flags.example.com/zarno\"", "only for loopback hosts"},
        {"ftp://127.0.0.1/flags", "\"ftp://127.0.0.1/flags\"", "unsupported scheme \"ftp\""},
        {"https://user:secret@flags.example.com/x", "\"https://flags.example.com/x\"", "user information"},
        {"https://flags.example.com/?token=secret", "\"https://flags.example.com\"", "a query"},
        {"flags.example.com", "\"flags.example.com\"", "not a valid address"},
        {"http://user:se/cret@[::1", "\"http://[::1\"", "not a valid address"},
        {"file://otherhost/flags.json", "\"file://otherhost/flags.json\"", "local path"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        CloudSettings s;
        s.address = c.text;
        const CloudService cloud(s);
        EXPECT_EQ(cloud.mode(), CloudService::Mode::None) << c.text;
        const std::vector<LogLine> lines = capture.Lines();
        const auto refusal = std::find_if(lines.begin(), lines.end(), [](const LogLine& l) {
            return l.level == LogLevel::Error && l.text.find("refusing the address") != std::string::npos;
        });
        ASSERT_NE(refusal, lines.end()) << c.text;
        EXPECT_NE(refusal->text.find(c.named), std::string::npos) << refusal->text;
        EXPECT_NE(refusal->text.find(c.reason), std::string::npos) << refusal->text;
        for (const LogLine& l : lines) EXPECT_EQ(l.text.find("cret"), std::string::npos) << l.text;
    }
}

}  // namespace
}  // namespace Zarno
