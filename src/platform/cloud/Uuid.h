#pragma once

#include <string>
#include <string_view>

namespace Zarno {

// Random (version 4) UUIDs of RFC 4122 (libuuid), as message ids and install ids.
class Uuid {
public:
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lowercase.
    static std::string Generate();
    // Whether text is a UUID in that canonical form (any version, either case).
    static bool IsValid(std::string_view text);
};

}  // namespace Zarno
