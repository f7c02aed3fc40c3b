/*
 * Maps fetch states and failure reasons to fixed lowercase names; the strings are literals, so
 * callers need not free them.
 */
#include "platform/cloud/FetchInfo.h"

namespace Zarno {

const char* FetchStatusName(FetchInfo::Status status) {
    switch (status) {
        case FetchInfo::Status::NoFetchYet:
            return "none";
        case FetchInfo::Status::Success:
            return "success";
        case FetchInfo::Status::Pending:
            return "pending";
        case FetchInfo::Status::Failure:
            return "failure";
    }
    // Reached by a value outside the enumerators; with no default case, compilers can warn when a
    // new one is left out.
    return "none";
}

const char* FetchFailureName(FetchInfo::FailureReason reason) {
    switch (reason) {
        case FetchInfo::FailureReason::None:
            return "none";
        case FetchInfo::FailureReason::Throttled:
            return "throttled";
        case FetchInfo::FailureReason::Error:
            return "error";
    }
    return "none";
}

}  // namespace Zarno
