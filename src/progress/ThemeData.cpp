/*
 * A theme that starts locked opens only through the manager's stored unlock flag.
 */
#include "progress/ThemeData.h"

#include "progress/ZarnoDataManager.h"

namespace Fendrik {

bool ThemeData::Locked() const {
    if (!defaultLocked) return false;
    return manager_ == nullptr || !manager_->IsThemeUnlocked(name);
}

}  // namespace Fendrik
