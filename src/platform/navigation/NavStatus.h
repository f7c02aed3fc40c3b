#pragma once

#include <cstdint>
#include <string>

namespace Zarno {

// The outcome of a navigation query, read from Detour's status word:
//   Ok         the query succeeded;
//   Warning    it succeeded with a partial result: the goal is unreachable and the answer leads to the
//              closest reachable point instead (still usable);
//   Error      it failed, or its result cannot be trusted: a result buffer too small (the path was cut
//              short), the search ran out of nodes, memory or an invalid parameter;
//   InProgress a sliced query that has not finished.
// message() names the cause in words, prefixed by the operation's context when one was given.
class NavStatus {
public:
    enum class Severity { Ok, Warning, Error, InProgress };

    NavStatus() = default;
    // `raw` is a dtStatus; `context` is a static text naming what was asked ("path start", ...).
    explicit NavStatus(std::uint32_t raw, const char* context = nullptr) : raw_(raw), context_(context) {}

    static NavStatus Success() { return NavStatus(kSuccessBit); }
    static NavStatus Failure(std::uint32_t detail, const char* context) {
        return NavStatus(kFailureBit | detail, context);
    }

    Severity severity() const;
    // Ok or Warning: the result may be used.
    bool ok() const {
        const Severity s = severity();
        return s == Severity::Ok || s == Severity::Warning;
    }
    bool partial() const;
    bool failed() const { return severity() == Severity::Error; }
    std::uint32_t raw() const { return raw_; }
    const char* context() const { return context_ != nullptr ? context_ : ""; }
    // "ok", or the context and each detail bit in words, e.g.
    // "path search: partial result (the goal is unreachable; the path ends at the closest reachable point)".
    std::string message() const;

private:
    static constexpr std::uint32_t kFailureBit = 1u << 31;
    static constexpr std::uint32_t kSuccessBit = 1u << 30;

    std::uint32_t raw_ = kSuccessBit;
    const char* context_ = nullptr;
};

}  // namespace Zarno
