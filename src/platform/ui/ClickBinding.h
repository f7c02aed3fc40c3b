#pragma once

#include <string>

#include "platform/core/Handle.h"

namespace Zarno {

// One entry of a button's click list in scene data: call `handler` of the `component` type on the
// `target` object, with the argument that the handler takes (int, float, string or object; handlers
// without an argument ignore them).
struct ClickBinding {
    ObjectHandle target;
    std::string component;
    std::string handler;
    int intArg = 0;
    float floatArg = 0.0f;
    std::string stringArg;
    ObjectHandle objectArg;
    template <class B>
    static void Describe(B& b) {
        b.Field("target", &ClickBinding::target)
            .Field("component", &ClickBinding::component)
            .Field("handler", &ClickBinding::handler)
            .Field("int", &ClickBinding::intArg)
            .Field("float", &ClickBinding::floatArg)
            .Field("string", &ClickBinding::stringArg)
            .Field("object", &ClickBinding::objectArg);
    }
};

}  // namespace Zarno
