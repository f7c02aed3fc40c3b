/*
 * Interprets Detour's status word, in which a success, failure or in-progress bit is combined with
 * detail bits. severity() boils the word down to one verdict, and message() puts the detail bits
 * into words after the optional context. The success bit alone does not make a result usable, as
 * some details turn it into an Error.
 */
#include "platform/navigation/NavStatus.h"

#include <DetourStatus.h>

namespace Zarno {
namespace {

// The header spells out both bits as numbers of its own and so needs no Detour include; the build
// stops here if Detour's values differ from them.
static_assert(DT_FAILURE == (1u << 31) && DT_SUCCESS == (1u << 30), "NavStatus mirrors Detour's status bits");

struct DetailText {
    dtStatus bit;
    const char* text;
};

constexpr DetailText kDetails[] = {
    {DT_WRONG_MAGIC, "data is not a navigation mesh (wrong magic number)"},
    {DT_WRONG_VERSION, "navigation mesh data of another version"},
    {DT_OUT_OF_MEMORY, "out of memory"},
    {DT_INVALID_PARAM, "invalid parameter (a point off the mesh, a stale polygon reference or a bad value)"},
    {DT_BUFFER_TOO_SMALL, "result buffer too small (the result was cut short)"},
    {DT_OUT_OF_NODES, "the search ran out of nodes (the path may be incomplete)"},
    {DT_PARTIAL_RESULT,
     "partial result (the goal is unreachable; the path ends at the closest reachable point)"},
    {DT_ALREADY_OCCUPIED, "tile slot already occupied"},
};

// Details that make a nominally successful answer untrustworthy.
constexpr dtStatus kErrorDetails = DT_WRONG_MAGIC | DT_WRONG_VERSION | DT_OUT_OF_MEMORY | DT_INVALID_PARAM |
                                   DT_BUFFER_TOO_SMALL | DT_OUT_OF_NODES | DT_ALREADY_OCCUPIED;

}  // namespace

// The order of the tests decides mixed cases: success with both DT_OUT_OF_NODES and
// DT_PARTIAL_RESULT is an Error, because the error details are looked at before the partial one.
NavStatus::Severity NavStatus::severity() const {
    if (dtStatusFailed(raw_)) return Severity::Error;
    if (dtStatusInProgress(raw_)) return Severity::InProgress;
    if (!dtStatusSucceed(raw_)) return Severity::Error;  // neither bit: not a status Detour produces
    if ((raw_ & kErrorDetails) != 0) return Severity::Error;
    if ((raw_ & DT_PARTIAL_RESULT) != 0) return Severity::Warning;
    return Severity::Ok;
}

bool NavStatus::partial() const {
    return (raw_ & DT_PARTIAL_RESULT) != 0;
}

std::string NavStatus::message() const {
    std::string out;
    if (context_ != nullptr && context_[0] != '\0') {
        out = context_;
        out += ": ";
    }
    const Severity s = severity();
    if (s == Severity::InProgress) {
        out += "in progress";
        return out;
    }
    bool any = false;
    // One word can carry several details, which are all listed; the plain "ok" or "failed" appears
    // only when none is set.
    for (const DetailText& d : kDetails) {
        if ((raw_ & d.bit) == 0) continue;
        if (any) out += "; ";
        out += d.text;
        any = true;
    }
    if (!any) out += s == Severity::Ok ? "ok" : "failed";
    return out;
}

}  // namespace Zarno
