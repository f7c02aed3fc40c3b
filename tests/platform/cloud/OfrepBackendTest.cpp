// The OFREP client against a real HTTP(S) server on the loopback interface.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>

#include "LoopbackServer.h"
#include "platform/cloud/OfrepBackend.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

using namespace std::chrono;
using Outcome = ConfigFetchResponse::Outcome;
using Zarno::Test::LoopbackServer;

const system_clock::time_point kNow = system_clock::time_point(seconds(1707307200));  // 2024-02-07T12:00:00Z

class OfrepBackendTest : public ::testing::Test {
protected:
    void Serve(LoopbackServer::Transport transport = LoopbackServer::Transport::Http) {
        server_ = std::make_unique<LoopbackServer>(transport);
        server_->server().Post("/ofrep/v1/evaluate/flags",
                               [this](const httplib::Request& req, httplib::Response& res) {
                                   {
                                       std::lock_guard lock(mutex_);
                                       lastRequest_ = req;
                                   }
                                   handler_(req, res);
                               });
        server_->Start();
    }

    OfrepBackend Client(milliseconds total = milliseconds(2000), std::size_t maxBytes = 1 << 20) {
        OfrepSettings s;
        s.base = server_->base();
        s.connectTimeout = milliseconds(1000);
        s.totalTimeout = total;
        s.maxResponseBytes = maxBytes;
        s.now = [] { return kNow; };
        return OfrepBackend(s);
    }

    ConfigFetchRequest Request(std::string etag = {}) { return {"install-123", "0.1.0", std::move(etag)}; }

    httplib::Request LastRequest() {
        std::lock_guard lock(mutex_);
        return lastRequest_;
    }

    std::function<void(const httplib::Request&, httplib::Response&)> handler_;
    std::unique_ptr<LoopbackServer> server_;
    std::mutex mutex_;
    httplib::Request lastRequest_;
};

TEST_F(OfrepBackendTest, SuccessThenNotModifiedWithTheEtag) {
    handler_ = [](const httplib::Request& req, httplib::Response& res) {
        if (req.get_header_value("If-None-Match") == "\"v7\"") {
            res.status = 304;
            return;
        }
        res.set_header("ETag", "\"v7\"");
        res.set_content(R"({"flags":[{"key":"ns_game_revive_max","value":3,"reason":"STATIC"},
                                      {"key":"ns_noti_enabled","value":false,"reason":"STATIC"}]})",
                        "application/json");
    };
    Serve();
    OfrepBackend client = Client();

    const ConfigFetchResponse first = client.Fetch(Request(), {});
    ASSERT_EQ(first.outcome, Outcome::Values) << first.error;
    EXPECT_EQ(first.values, (ConfigValues{{"ns_game_revive_max", "3"}, {"ns_noti_enabled", "0"}}));
    EXPECT_EQ(first.etag, "\"v7\"");
    const nlohmann::json sent = nlohmann::json::parse(LastRequest().body);
    EXPECT_EQ(sent,
              nlohmann::json::parse(R"({"context":{"targetingKey":"install-123","appVersion":"0.1.0"}})"));
    EXPECT_EQ(LastRequest().get_header_value("Content-Type"), "application/json");
    EXPECT_FALSE(LastRequest().has_header("If-None-Match"));

    const ConfigFetchResponse second = client.Fetch(Request(first.etag), {});
    EXPECT_EQ(second.outcome, Outcome::NotModified) << second.error;
}

TEST_F(OfrepBackendTest, ThrottlingEndsWhenRetryAfterSays) {
    std::string retryAfter;
    handler_ = [&retryAfter](const httplib::Request&, httplib::Response& res) {
        res.status = 429;
        if (!retryAfter.empty()) res.set_header("Retry-After", retryAfter);
    };
    Serve();
    OfrepBackend client = Client();
    const std::pair<const char*, system_clock::time_point> cases[] = {
        {"90", kNow + seconds(90)},
        {"2024-02-07T12:05:00Z", kNow + minutes(5)},
        {"", kNow + seconds(60)},         // none: the default wait
        {"whenever", kNow + seconds(60)}  // unreadable: the default wait
    };
    for (const auto& [header, until] : cases) {
        retryAfter = header;
        const ConfigFetchResponse r = client.Fetch(Request(), {});
        EXPECT_EQ(r.outcome, Outcome::Throttled) << header;
        EXPECT_EQ(r.retryAt, until) << header;
    }
}

TEST_F(OfrepBackendTest, FailuresBecomeErrorsWithTheirReason) {
    struct Case {
        int status;
        std::string body;
        const char* expected;  // a fragment of the error
    };
    const Case cases[] = {
        {500, R"({"errorDetails":"An internal server error occurred"})", "HTTP 500"},
        {500, R"({"errorDetails":"An internal server error occurred"})", "An internal server error occurred"},
        {400, R"({"errorCode":"INVALID_CONTEXT","errorDetails":"missing targetingKey"})",
         "INVALID_CONTEXT: missing targetingKey"},
        {401, "", "HTTP 401"},
        {503, "<html>busy</html>", "HTTP 503"},
        {200, "this is not json", "unreadable answer"},
        {200, R"({"flags": "none"})", "no \"flags\" array"},
        {302, "", "HTTP 302"},  // redirects are not followed
    };
    const Case* current = nullptr;
    handler_ = [&current](const httplib::Request&, httplib::Response& res) {
        res.status = current->status;
        if (current->status == 302) res.set_header("Location", "https://elsewhere.example.com/");
        res.set_content(current->body, "application/json");
    };
    Serve();
    OfrepBackend client = Client();
    for (const Case& c : cases) {
        current = &c;
        const ConfigFetchResponse r = client.Fetch(Request(), {});
        EXPECT_EQ(r.outcome, Outcome::Error) << c.status << " " << c.body;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    }
}

TEST_F(OfrepBackendTest, OversizedAnswersAreRefused) {
    const std::string big = R"({"flags":[{"key":"k","value":")" + std::string(8000, 'x') + R"("}]})";
    bool chunked = false;
    handler_ = [&](const httplib::Request&, httplib::Response& res) {
        if (!chunked) {
            res.set_content(big, "application/json");
            return;
        }
        // No Content-Length: the cap must hold while reading.
        res.set_chunked_content_provider(
            "application/json", [&big](std::size_t offset, httplib::DataSink& sink) {
                if (offset < big.size()) {
                    sink.write(big.data() + offset, std::min<std::size_t>(1000, big.size() - offset));
                } else {
                    sink.done();
                }
                return true;
            });
    };
    Serve();
    OfrepBackend client = Client(milliseconds(2000), 4096);
    for (bool c : {false, true}) {
        chunked = c;
        const ConfigFetchResponse r = client.Fetch(Request(), {});
        EXPECT_EQ(r.outcome, Outcome::Error) << "chunked " << c;
        EXPECT_NE(r.error.find("larger than 4096"), std::string::npos) << r.error;
    }
}

TEST_F(OfrepBackendTest, ASlowServerRunsIntoTheTimeout) {
    handler_ = [this](const httplib::Request&, httplib::Response& res) {
        server_->Hold(seconds(10));
        res.set_content(R"({"flags":[]})", "application/json");
    };
    Serve();
    OfrepBackend client = Client(milliseconds(300));
    const auto start = steady_clock::now();
    const ConfigFetchResponse r = client.Fetch(Request(), {});
    EXPECT_EQ(r.outcome, Outcome::Error);
    EXPECT_NE(r.error.find("no answer"), std::string::npos) << r.error;
    EXPECT_LT(steady_clock::now() - start, seconds(3));
}

TEST_F(OfrepBackendTest, AStopRequestEndsAFetchEarly) {
    handler_ = [this](const httplib::Request&, httplib::Response& res) {
        server_->Hold(seconds(10));
        res.set_content(R"({"flags":[]})", "application/json");
    };
    Serve();
    OfrepBackend client = Client(milliseconds(8000));
    std::stop_source stop;
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(milliseconds(200));
        stop.request_stop();
    });
    const auto start = steady_clock::now();
    const ConfigFetchResponse r = client.Fetch(Request(), stop.get_token());
    stopper.join();
    EXPECT_EQ(r.outcome, Outcome::Error);
    EXPECT_LT(steady_clock::now() - start, seconds(3));
}

TEST_F(OfrepBackendTest, CertificatesAreVerified) {
    handler_ = [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"flags":[{"key":"k","value":"v","reason":"STATIC"}]})", "application/json");
    };
    Serve(LoopbackServer::Transport::Https);

    // Self-signed and not trusted: refused.
    const ConfigFetchResponse refused = Client().Fetch(Request(), {});
    EXPECT_EQ(refused.outcome, Outcome::Error);
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

    // The same server once its certificate is trusted: answered.
    OfrepSettings s;
    s.base = server_->base();
    s.caFile = LoopbackServer::CertFile();
    const ConfigFetchResponse trusted = OfrepBackend(s).Fetch(Request(), {});
    EXPECT_EQ(trusted.outcome, Outcome::Values) << trusted.error;
}

TEST_F(OfrepBackendTest, NoServerIsAnError) {
    handler_ = [](const httplib::Request&, httplib::Response&) {};
    Serve();
    const std::string base = server_->base();
    server_.reset();  // nothing listens there now
    OfrepSettings s;
    s.base = base;
    const ConfigFetchResponse r = OfrepBackend(s).Fetch(Request(), {});
    EXPECT_EQ(r.outcome, Outcome::Error);
    EXPECT_NE(r.error.find("no answer from " + base), std::string::npos) << r.error;
}

}  // namespace
}  // namespace Zarno
