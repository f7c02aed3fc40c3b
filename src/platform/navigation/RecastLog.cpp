/*
 * Sorts Recast's messages by category into two lists and joins them on request: errors a and b
 * with warning c give "a; b; c".
 */
#include "platform/navigation/RecastLog.h"

namespace Zarno {

std::string RecastLog::Problems() const {
    std::string out;
    for (const auto* list : {&errors_, &warnings_}) {
        for (const std::string& line : *list) {
            if (!out.empty()) out += "; ";
            out += line;
        }
    }
    return out;
}

void RecastLog::doResetLog() {
    errors_.clear();
    warnings_.clear();
}

// Copies exactly len bytes, so msg need not end in a null.
void RecastLog::doLog(const rcLogCategory category, const char* msg, const int len) {
    if (category == RC_LOG_ERROR)
        errors_.emplace_back(msg, static_cast<std::size_t>(len));
    else if (category == RC_LOG_WARNING)
        warnings_.emplace_back(msg, static_cast<std::size_t>(len));
}

}  // namespace Zarno
