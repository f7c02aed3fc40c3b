/*
 * Converts touch phases to words and back; the parser compares against the printer's own names, so
 * the spellings cannot differ.
 */
#include "platform/input/Touch.h"

namespace Zarno {

const char* TouchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

std::optional<TouchPhase> ParseTouchPhase(std::string_view name) {
    // A new phase must be added to this list too, or its name will print but not parse.
    for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                         TouchPhase::Cancelled}) {
        if (name == TouchPhaseName(p)) return p;
    }
    return std::nullopt;
}

}  // namespace Zarno
