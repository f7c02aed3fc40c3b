#pragma once

// Included before Dear ImGui's OpenGL back end (see CMakeLists.txt): its GL calls go through epoxy, and
// epoxy's header also keeps the system GLES3 header the back end asks for from being read. Epoxy
// declares every GL enumerant, while the back end takes the presence of these two for desktop GL
// features that GL ES 3 lacks (querying them there is GL_INVALID_ENUM).
#include <epoxy/gl.h>

#undef GL_POLYGON_MODE
#undef GL_CLIP_ORIGIN
