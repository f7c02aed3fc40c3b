#include <gtest/gtest.h>

#include "platform/cloud/CloudAddress.h"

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

}  // namespace
}  // namespace Zarno
