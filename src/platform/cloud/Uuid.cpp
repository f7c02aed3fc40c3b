/*
 * Makes and checks UUID texts through libuuid.
 */
#include "platform/cloud/Uuid.h"

#include <uuid/uuid.h>

namespace Zarno {

std::string Uuid::Generate() {
    uuid_t id;
    uuid_generate_random(id);  // version 4 from the kernel's random source
    // 36 characters and the closing NUL.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

bool Uuid::IsValid(std::string_view text) {
    if (text.size() != 36) return false;
    // uuid_parse reads a C string, so the view is copied to get its NUL.
    const std::string terminated(text);
    uuid_t id;
    return uuid_parse(terminated.c_str(), id) == 0;
}

}  // namespace Zarno
