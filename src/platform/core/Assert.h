#pragma once

// ZARNO_ASSERT(condition, message): a programmer error (design.md: the first kind of error), such as
// calling a frame-only engine operation outside a frame. Where assertions are on (the debug and
// sanitizer builds, and so the sanitizer test pass: ZARNO_ASSERTIONS, independent of NDEBUG) a false
// condition prints the message with its place and aborts; elsewhere the check is compiled out, its
// condition unevaluated. Bad content and failing services are never asserted: they are logged and
// answered with a fallback.
#if defined(ZARNO_ASSERTIONS) && ZARNO_ASSERTIONS
#define ZARNO_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::Zarno::AssertionFailed(#condition, message, __FILE__, __LINE__))
#define ZARNO_ASSERTIONS_ON 1
#else
#define ZARNO_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#define ZARNO_ASSERTIONS_ON 0
#endif

namespace Zarno {

[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace Zarno
