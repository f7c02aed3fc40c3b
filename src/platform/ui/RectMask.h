#pragma once

#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;

// Clips the object's subtree to its rectangle: what lies outside is neither drawn nor touched. A
// scroll view's viewport carries one.
class RectMask : public UiBehaviour {
public:
    bool ClipsChildren() const override { return true; }
    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
