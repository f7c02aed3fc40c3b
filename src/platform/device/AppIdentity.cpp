/*
 * Returns the ZARNO_APP_ID and ZARNO_APP_VERSION macros, which the build must define.
 */
#include "platform/device/AppIdentity.h"

namespace Zarno {

std::string_view AppIdentity::Id() {
    return ZARNO_APP_ID;
}
std::string_view AppIdentity::Version() {
    return ZARNO_APP_VERSION;
}

}  // namespace Zarno
