/*
 * Gathers the registration of the motion components in one call, so that a caller needs neither
 * their headers nor their names.
 */
#include "motion/MotionComponents.h"

#include "motion/AnimationDelay.h"
#include "motion/AnimationDelayRandom.h"
#include "motion/ColorLerp.h"
#include "motion/MotionFloatObject.h"
#include "motion/MotionImageOffset.h"
#include "motion/MotionImageRotate.h"
#include "motion/MotionOscillate.h"
#include "motion/MotionStretch.h"
#include "motion/ZarnoButtonScale.h"
#include "platform/core/ComponentFactory.h"

namespace Fendrik {

// Each component describes its own fields in its static Register. A new one in this group needs
// its include and its call added here.
void RegisterMotionComponents(Zarno::ComponentFactory& factory) {
    AnimationDelay::Register(factory);
    AnimationDelayRandom::Register(factory);
    ColorLerp::Register(factory);
    MotionFloatObject::Register(factory);
    MotionImageOffset::Register(factory);
    MotionImageRotate::Register(factory);
    MotionOscillate::Register(factory);
    MotionStretch::Register(factory);
    ZarnoButtonScale::Register(factory);
}

}  // namespace Fendrik
