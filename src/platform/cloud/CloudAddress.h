#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Zarno {

// A cloud service address as given with --cloud, checked against the transport rule: remote servers
// only over https:, plain http: only to this machine (local servers and tests), file: for a local
// document.
class CloudAddress {
public:
    enum class Kind { Invalid, Https, LoopbackHttp, File };

    static CloudAddress Parse(std::string_view text);

    Kind kind() const { return kind_; }
    bool IsRemote() const { return kind_ == Kind::Https || kind_ == Kind::LoopbackHttp; }
    // The base address without a trailing '/', for Https and LoopbackHttp.
    const std::string& base() const { return base_; }
    // The local file, for File ("file:/abs", "file:///abs", "file:relative").
    const std::filesystem::path& file() const { return file_; }
    // Why an Invalid address was refused.
    const std::string& error() const { return error_; }
    // scheme://host[:port]/path, without user information or query, safe for the log; for a refused
    // address as much of it as is safe to show, so that the log names what was refused.
    std::string ForLog() const;

    // True for "localhost", 127.0.0.0/8 and ::1 (with or without brackets).
    static bool IsLoopbackHost(std::string_view host);

private:
    Kind kind_ = Kind::Invalid;
    std::string base_;
    std::string logForm_;
    std::filesystem::path file_;
    std::string error_;
};

}  // namespace Zarno
