#pragma once

#include <string_view>

namespace Zarno {

// The application's identifier and version, fixed at build time from the project settings.
class AppIdentity {
public:
    // Reverse-domain identifier, e.g. "com.fendrik.zarno".
    static std::string_view Id();
    // "major.minor.patch", e.g. "0.1.0".
    static std::string_view Version();
};

}  // namespace Zarno
