#pragma once

// An HTTP or HTTPS server on 127.0.0.1 with an ephemeral port, for the cloud clients' tests. Routes are
// added before Start(); handlers run on the server's threads.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "support/TestPaths.h"

namespace Zarno::Test {

class LoopbackServer {
public:
    enum class Transport { Http, Https };

    explicit LoopbackServer(Transport transport = Transport::Http) : transport_(transport) {
        if (transport == Transport::Https) {
            const std::string cert = CertFile(),
                              key = (SourceDir() / "tests/fixtures/tls/loopback-key.pem").string();
            server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
    }

    ~LoopbackServer() {
        Release();
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }

    httplib::Server& server() { return *server_; }

    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 500 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    int port() const { return port_; }
    std::string base() const {
        return std::string(transport_ == Transport::Https ? "https" : "http") +
               "://127.0.0.1:" + std::to_string(port_);
    }

    // Inside a handler: blocks until Release() or the limit, to play a server that does not answer.
    void Hold(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, limit, [this] { return releasedFlag_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            releasedFlag_ = true;
        }
        released_.notify_all();
    }

    // The certificate the HTTPS server presents (self-signed, in no trust store).
    static std::string CertFile() { return (SourceDir() / "tests/fixtures/tls/loopback-cert.pem").string(); }

private:
    Transport transport_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
};

}  // namespace Zarno::Test
