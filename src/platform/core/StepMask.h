#pragma once

#include <cstdint>

namespace Zarno {

// The lifecycle steps a component type overrides. The engine calls a component only for the steps in
// its type's mask, so a step that a type does not override costs nothing.
enum Step : std::uint32_t {
    kStepCreate = 1u << 0,
    kStepStart = 1u << 1,
    kStepPhysics = 1u << 2,
    kStepFrame = 1u << 3,
    kStepLateFrame = 1u << 4,
    kStepEnable = 1u << 5,
    kStepDisable = 1u << 6,
    kStepContactBegin = 1u << 7,
    kStepContactStay = 1u << 8,
    kStepContactEnd = 1u << 9,
    kStepTriggerEnter = 1u << 10,
    kStepTriggerStay = 1u << 11,
    kStepTriggerExit = 1u << 12,
    kStepAnimationMotion = 1u << 13,
    kStepDestroy = 1u << 14,
    kStepResume = 1u << 15,
};
using StepMask = std::uint32_t;

// The steps that contacts and triggers deliver.
constexpr StepMask kEventSteps = kStepContactBegin | kStepContactStay | kStepContactEnd | kStepTriggerEnter |
                                 kStepTriggerStay | kStepTriggerExit;

}  // namespace Zarno
