/*
 * Draws a DrawList with OpenGL ES 3.0 and can read the finished frame back as a picture. Create
 * compiles the programs and makes the fixed GL objects; after that Draw uploads the frame's
 * instances once and runs its passes in a set order, each relying on the depth, blend and cull
 * state the one before it left. Meshes and textures are uploaded on first use and cached by asset
 * id, with a GL name of 0 meaning not uploaded yet. The depth texture filled by the shadow pass is
 * sampled by the lit program later in the same frame. Everything here, the destructor included,
 * needs the GL context current.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/Window.h"

namespace Zarno {
namespace {

// Per-vertex layout of uploaded meshes: position, normal, uv, part.
constexpr int kVertexFloats = 9;

// Attributes 0 to 3 advance per vertex and 4 to 9 per instance; the numbers must match MeshFor and
// BindInstances. Normals go through the inverse transpose of the model matrix so that they stay
// perpendicular under uneven scale: with a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5,
// 1, 0). A vertex whose part is above 0.5 takes the instance's secondary colour, which lets one
// mesh show two colours in a single draw.
const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aPart;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iSecondary;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLight;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vUv = aUv;
    vColor = aPart > 0.5 ? iSecondary : iColor;
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLight;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uLit;
uniform int uReceiveShadows;
uniform int uShadows;
uniform float uShadowStrength;
uniform float uShadowSpread;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, density
out vec4 fragColor;

// 4 x 4 filtered taps of the shadow map: soft edges rather than hard pixels.
float Sunlight(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - max(dot(n, -uLightDirection), 0.0);
    float bias = 0.0006 + 0.0025 * slope;
    float sum = 0.0;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            vec2 offset = (vec2(float(x), float(y)) - 1.5) * uShadowSpread * uShadowTexel;
            sum += texture(uShadowMap, vec3(p.xy + offset, p.z - bias));
        }
    }
    return sum / 16.0;
}

void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float facing = max(dot(n, -uLightDirection), 0.0);
        float sun = 1.0;
        if (uShadows == 1 && uReceiveShadows == 1) sun = mix(1.0, Sunlight(n), uShadowStrength);
        // Faces turned up catch a little more of the sky.
        float sky = 0.88 + 0.12 * n.y;
        color = base.rgb * (uAmbient * sky + uLightColor * facing * sun);
    }
    if (uFogMode != 0) {
        float d = distance(vWorld, uCameraPosition);
        float keep = uFogMode == 1 ? clamp((uFog.y - d) / (uFog.y - uFog.x), 0.0, 1.0) : exp(-uFog.z * d);
        color = mix(uFogColor, color, keep);
    }
    fragColor = vec4(color, base.a);
}
)";

// Uses the same attribute locations as the lit vertex shader, so the vertex arrays built by
// MeshFor serve both passes. Attributes it does not declare are simply not read.
const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// Writes no colour because the shadow framebuffer has no colour attachment; the depth comes from
// rasterization alone.
const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3): one triangle that covers
// the whole screen once clipped, with no vertex buffer behind it.
const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vNdc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The sky by the height of the view direction: the bottom colour at and below the horizon, blending
// to the top colour well above it.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    fragColor = vec4(mix(uBottom, uTop, smoothstep(-0.05, 0.25, direction.y)), 1.0);
}
)";

// Trail vertices are already in world space, so there is no model matrix. Locations 0 and 1 match
// the trail vertex array set up in Init.
const char* kTrailVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The interpolated vertex colour goes out as it is: lighting, fog and textures do not touch
// trails.
const char* kTrailFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

}  // namespace

// The constructor is private, which is why this uses new rather than make_unique. When Init fails,
// the unique_ptr destroys the half-built renderer and its destructor releases whatever was already
// created.
std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, const GlRendererSettings& settings,
                                               std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer(window));
    if (!r->Init(settings, error)) return nullptr;
    return r;
}

// Builds the programs first and stops at the first one that fails, whose message is left in
// `error`. Uniform locations are fixed once a program is linked, so they are looked up here once
// rather than in every frame.
bool GlRenderer::Init(const GlRendererSettings& settings, std::string& error) {
    if (!lit_.Build("lit", kLitVertex, kLitFragment, error) ||
        !shadow_.Build("shadow", kShadowVertex, kShadowFragment, error) ||
        !sky_.Build("sky", kSkyVertex, kSkyFragment, error) ||
        !trail_.Build("trail", kTrailVertex, kTrailFragment, error))
        return false;
    u_.viewProjection = lit_.Uniform("uViewProjection");
    u_.lightViewProjection = lit_.Uniform("uLightViewProjection");
    u_.lightDirection = lit_.Uniform("uLightDirection");
    u_.lightColor = lit_.Uniform("uLightColor");
    u_.ambient = lit_.Uniform("uAmbient");
    u_.lit = lit_.Uniform("uLit");
    u_.receiveShadows = lit_.Uniform("uReceiveShadows");
    u_.shadows = lit_.Uniform("uShadows");
    u_.shadowStrength = lit_.Uniform("uShadowStrength");
    u_.shadowSpread = lit_.Uniform("uShadowSpread");
    u_.shadowTexel = lit_.Uniform("uShadowTexel");
    u_.shadowMap = lit_.Uniform("uShadowMap");
    u_.texture = lit_.Uniform("uTexture");
    u_.cameraPosition = lit_.Uniform("uCameraPosition");
    u_.fogMode = lit_.Uniform("uFogMode");
    u_.fogColor = lit_.Uniform("uFogColor");
    u_.fog = lit_.Uniform("uFog");
    shadowViewProjection_ = shadow_.Uniform("uLightViewProjection");
    skyTop_ = sky_.Uniform("uTop");
    skyBottom_ = sky_.Uniform("uBottom");
    skyInverseViewProjection_ = sky_.Uniform("uInverseViewProjection");
    skyCameraPosition_ = sky_.Uniform("uCameraPosition");
    trailViewProjection_ = trail_.Uniform("uViewProjection");

    // A single white texel stands in for "no texture": the lit shader multiplies by it, which
    // leaves the instance colour unchanged and saves a separate untextured program.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Sizes outside the range are pulled in rather than refused: 100 becomes 256 and 8192 becomes
    // 4096.
    shadowSize_ = std::clamp(settings.shadowMapSize, 256, 4096);
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Together with the compare mode below, linear filtering makes each lookup blend several depth
    // comparisons instead of averaging depths. LEQUAL yields 1, meaning lit, where the point is no
    // farther from the light than the stored depth. A sampler2DShadow needs the compare mode to
    // give defined results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // Depth only: with no colour attachment, drawing to and reading from colour are both switched
    // off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // The status belongs to the bound framebuffer, so it has to be read before the default one is
    // bound again.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "the shadow map framebuffer is incomplete";
        return false;
    }

    glGenBuffers(1, &instanceVbo_);
    // The sky triangle reads no attributes, but it still gets a vertex array of its own so that no
    // mesh's attributes are enabled while it is drawn.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &trailVao_);
    glGenBuffers(1, &trailVbo_);
    // The vertex array remembers trailVbo_ and this layout, so Draw only has to bind it. Replacing
    // the buffer's storage later under the same name does not disturb that.
    glBindVertexArray(trailVao_);
    glBindBuffer(GL_ARRAY_BUFFER, trailVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                          reinterpret_cast<void*>(offsetof(TrailVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                          reinterpret_cast<void*>(offsetof(TrailVertex, color)));
    glBindVertexArray(0);
    // The comma expression sets the message and yields false, so one line both reports the error
    // and returns failure.
    return glGetError() == GL_NO_ERROR || (error = "GL error while setting up", false);
}

// Also runs after a failed Init, when some names are still 0; the GL ignores 0 in these delete
// calls. The programs are members and delete themselves after this body, so the context must stay
// current until then.
GlRenderer::~GlRenderer() {
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (unsigned t : textures_) {
        if (t != 0) glDeleteTextures(1, &t);
    }
    glDeleteTextures(1, &whiteTexture_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &trailVbo_);
    glDeleteVertexArrays(1, &trailVao_);
    glDeleteVertexArrays(1, &emptyVao_);
}

std::string GlRenderer::Description() const {
    auto text = [](GLenum name) {
        // glGetString returns null on an error, and a std::string must not be built from null.
        const GLubyte* s = glGetString(name);
        return s != nullptr ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_VERSION) + " (" + text(GL_RENDERER) + ")";
}

void GlRenderer::ViewportSize(int& width, int& height) const {
    width = window_.DrawableWidth();
    height = window_.DrawableHeight();
}

// Returns the GPU copy of a mesh, uploading it on first use. The id must be a valid index into the
// assets. The reference points into meshes_, so a later call that grows the vector can invalidate
// it; DrawBatch is done with it before asking for another.
GlRenderer::GpuMesh& GlRenderer::MeshFor(int id, RenderAssets& assets) {
    // Grows to the current number of assets at once, so meshes added after the first frame get
    // empty slots too.
    if (static_cast<std::size_t>(id) >= meshes_.size()) meshes_.resize(assets.MeshCount());
    GpuMesh& gpu = meshes_[static_cast<std::size_t>(id)];
    // A mesh is uploaded only once: changes made to its data afterwards do not reach the GPU.
    if (gpu.vao != 0) return gpu;
    const MeshData& mesh = assets.Mesh(id);
    std::vector<float> vertices(mesh.VertexCount() * kVertexFloats);
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
        float* v = &vertices[i * kVertexFloats];
        // Normals, uvs and parts may be shorter than the positions. The missing ones become an
        // upward normal, uv (0, 0) and part 0, which selects the primary colour.
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Axis::Up;
        const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0.0f);
        const float part = i < mesh.parts.size() ? mesh.parts[i] : 0.0f;
        const float values[kVertexFloats] = {
            mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z, n.x, n.y, n.z, uv.x, uv.y, part};
        std::memcpy(v, values, sizeof values);
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // Nine floats make a stride of 36 bytes, and the loop places position at byte 0, normal at 12,
    // uv at 24 and part at 32. The four sizes must add up to kVertexFloats.
    const GLsizei stride = kVertexFloats * sizeof(float);
    const int sizes[4] = {3, 3, 2, 1};
    int offset = 0;
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(static_cast<GLuint>(a));
        glVertexAttribPointer(static_cast<GLuint>(a), sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(offset * sizeof(float))));
        offset += sizes[a];
    }
    // A divisor of 1 moves these attributes on once per instance: four matrix columns and two
    // colours. Their pointers are left to BindInstances, since they differ from batch to batch.
    for (GLuint a = 4; a < 10; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // The index buffer binding is stored in the vertex array, so this must come while gpu.vao is
    // bound, and the array must be unbound before any other index buffer is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    return gpu;
}

// Returns the GL texture for an asset id, uploading it on first use; any negative id means
// untextured. An upload binds to the active texture unit, which Draw keeps at unit 0 so that the
// shadow map on unit 1 stays in place.
unsigned GlRenderer::TextureFor(int id, RenderAssets& assets) {
    if (id < 0) return whiteTexture_;
    if (static_cast<std::size_t>(id) >= textures_.size()) textures_.resize(assets.TextureCount(), 0);
    unsigned& t = textures_[static_cast<std::size_t>(id)];
    if (t != 0) return t;
    const PixelImage& image = assets.Texture(id);
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Our images run from the top row; GL's texture rows from the bottom, so v = 0 is the image's bottom.
    std::vector<std::uint8_t> flipped(image.rgba.size());
    // For an image 2 wide and 3 high a row is 8 bytes, and y = 0 copies the source row at byte (3
    // - 1 - 0) * 8 = 16, its last one.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &image.rgba[static_cast<std::size_t>(image.height - 1 - y) * row], row);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    // Must follow the upload of level 0, from which it is computed. The minifying filter below
    // samples these smaller levels and would find the texture incomplete without them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

// Points attributes 4 to 9 of the bound vertex array at the shared instance buffer, so the mesh's
// array must be bound first. The offsets stay stored in that array, which is why this runs again
// before every draw.
void GlRenderer::BindInstances(std::uint32_t first) {
    // ES 3.0 has no base instance: the per-instance attributes start at the batch's first instance.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // With 96 bytes per instance, first = 10 gives base 960: the matrix columns start at 960, 976,
    // 992 and 1008, the colours at 1024 and 1040.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
    const GLsizei stride = sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + column * sizeof(Vec4)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(InstanceData, secondaryColor)));
}

// The parameter type is written Zarno::DrawBatch because inside the class the plain name finds
// this method. The caller chooses the program and its uniforms, so the shadow pass and the lit
// pass share this code.
void GlRenderer::DrawBatch(const Zarno::DrawBatch& batch, RenderAssets& assets, RenderStats& stats) {
    const GpuMesh& mesh = MeshFor(batch.mesh, assets);
    glBindVertexArray(mesh.vao);
    BindInstances(batch.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++stats.drawCalls;
    // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120 triangles. A batch that also casts a
    // shadow passes through here twice in a frame and is counted twice.
    stats.triangles += mesh.indexCount / 3 * static_cast<int>(batch.count);
}

void GlRenderer::Draw(const DrawList& list, RenderAssets& assets, RenderStats& stats) {
    stats.drawCalls = 0;
    stats.triangles = 0;
    stats.batches = static_cast<int>(list.batches.size());
    stats.instances = static_cast<int>(list.instances.size());

    if (!list.instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        const std::size_t bytes = list.instances.size() * sizeof(InstanceData);
        // The capacity counts instances, not bytes. Storage grows to twice what is needed and to
        // at least 256: 300 instances reserve 600, so a slowly growing scene does not reallocate
        // in every frame. All passes read from this one upload.
        if (list.instances.size() > instanceCapacity_) {
            instanceCapacity_ = std::max<std::size_t>(list.instances.size() * 2, 256);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(InstanceData)),
                         nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.instances.data());
    }

    // The full state is set again in each frame instead of trusting what the last one left. The
    // depth mask matters most, because glClear does not clear depth while depth writes are off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our meshes wind their fronts clockwise (left-handed world)
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // 1. Shadow map.
    const bool shadows = list.hasCamera && list.shadows && list.shadowStrength > 0.0f;
    // The pass is skipped when its result could not be seen. Only opaque batches cast shadows;
    // transparent ones are left out even if their flag is set.
    if (shadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glViewport(0, 0, shadowSize_, shadowSize_);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths slightly away from the light, which together with the shader's
        // bias keeps lit faces from shadowing themselves.
        glPolygonOffset(1.5f, 3.0f);
        glUseProgram(shadow_.id());
        glUniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, glm::value_ptr(list.lightViewProjection));
        for (std::size_t i = 0; i < list.opaqueBatches; ++i) {
            if (list.batches[i].flags & kDrawCastShadows) DrawBatch(list.batches[i], assets, stats);
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // The passes below draw to the window, so its framebuffer comes back here, and the
        // viewport is set again after the shadow map's own size.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // 2. Sky or background.
    glViewport(0, 0, list.viewportWidth, list.viewportHeight);
    const Color& clear = list.sky ? list.skyBottom : list.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is just the cleared background. Depth writes are on and blending
    // is off at this point, so nothing needs restoring.
    if (!list.hasCamera) return;
    if (list.sky) {
        glDepthMask(GL_FALSE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);  // the screen-filling triangle winds the other way round
        glUseProgram(sky_.id());
        glUniform3f(skyTop_, list.skyTop.r, list.skyTop.g, list.skyTop.b);
        glUniform3f(skyBottom_, list.skyBottom.r, list.skyBottom.g, list.skyBottom.b);
        // The sky shader uses the inverse to turn each screen position into a point on the far
        // plane and from that into a view direction.
        const Mat4 inverse = glm::inverse(list.viewProjection);
        glUniformMatrix4fv(skyInverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(skyCameraPosition_, 1, glm::value_ptr(list.cameraPosition));
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
    }

    // 3. Opaque batches.
    glUseProgram(lit_.id());
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(list.viewProjection));
    glUniformMatrix4fv(u_.lightViewProjection, 1, GL_FALSE, glm::value_ptr(list.lightViewProjection));
    glUniform3fv(u_.lightDirection, 1, glm::value_ptr(list.lightDirection));
    glUniform3f(u_.lightColor, list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(u_.ambient, list.ambientColor.r, list.ambientColor.g, list.ambientColor.b);
    // Passes the decision made above, not list.shadows, so the shader never samples a map that was
    // not drawn this frame.
    glUniform1i(u_.shadows, shadows ? 1 : 0);
    glUniform1f(u_.shadowStrength, list.shadowStrength);
    glUniform1f(u_.shadowSpread, list.shadowSoftness);
    glUniform2f(u_.shadowTexel, 1.0f / static_cast<float>(shadowSize_),
                1.0f / static_cast<float>(shadowSize_));
    glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(list.cameraPosition));
    glUniform1i(u_.fogMode, list.fogMode);
    glUniform3f(u_.fogColor, list.fogColor.r, list.fogColor.g, list.fogColor.b);
    glUniform3f(u_.fog, list.fogStart, list.fogEnd, list.fogDensity);
    // The two samplers have different types, and the GL refuses to draw when such samplers share a
    // unit. Both start at unit 0, so they are set apart here.
    glUniform1i(u_.shadowMap, 1);
    glUniform1i(u_.texture, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    // Unit 0 stays active from here on, since drawLit and TextureFor bind to whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0);

    // Sets what differs between batches and then draws; everything else was set once above. Used
    // for opaque and transparent batches alike.
    auto drawLit = [&](const Zarno::DrawBatch& batch) {
        glUniform1i(u_.lit, (batch.flags & kDrawLit) ? 1 : 0);
        glUniform1i(u_.receiveShadows, (batch.flags & kDrawReceiveShadows) ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture, assets));
        DrawBatch(batch, assets, stats);
    };
    for (std::size_t i = 0; i < list.opaqueBatches; ++i) drawLit(list.batches[i]);

    // 4. Trails, then 5. transparent batches: blended, depth tested but not written.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones in front of them, but they do not hide each
    // other through the depth buffer, so their draw order decides the result.
    glDepthMask(GL_FALSE);
    if (!list.trailVertices.empty()) {
        // Culling is off so that a ribbon shows from both sides.
        glDisable(GL_CULL_FACE);
        glUseProgram(trail_.id());
        glUniformMatrix4fv(trailViewProjection_, 1, GL_FALSE, glm::value_ptr(list.viewProjection));
        glBindVertexArray(trailVao_);
        glBindBuffer(GL_ARRAY_BUFFER, trailVbo_);
        const std::size_t bytes = list.trailVertices.size() * sizeof(TrailVertex);
        // Grows in the same way as the instance buffer, counted in vertices and starting at 1024.
        if (list.trailVertices.size() > trailCapacity_) {
            trailCapacity_ = std::max<std::size_t>(list.trailVertices.size() * 2, 1024);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(trailCapacity_ * sizeof(TrailVertex)),
                         nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.trailVertices.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.trailVertices.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(list.trailVertices.size() / 3);
        glEnable(GL_CULL_FACE);
        // drawLit sets uniforms on the program in use, so the lit one must be back before the
        // transparent batches. Uniform values stay with their program and need not be sent again.
        glUseProgram(lit_.id());
    }
    for (std::size_t i = list.opaqueBatches; i < list.batches.size(); ++i) drawLit(list.batches[i]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Copies the window's framebuffer into `out`, top row first. It fails when the window has no area
// or the GL reports an error, and `out` is then left as it was.
bool GlRenderer::ReadPixels(PixelImage& out) {
    const int w = window_.DrawableWidth();
    const int h = window_.DrawableHeight();
    if (w <= 0 || h <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // The buffer is a member, so repeated captures of the same size reuse its memory.
    readBuffer_.resize(row * static_cast<std::size_t>(h));
    // Rows are read with no padding between them, which is what the row arithmetic below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, readBuffer_.data());
    if (glGetError() != GL_NO_ERROR) return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(readBuffer_.size());
    // GL's rows run from the bottom; pictures from the top. The frame is opaque whatever blending left
    // in the alpha channel.
    for (int y = 0; y < h; ++y) {
        std::uint8_t* dst = &out.rgba[static_cast<std::size_t>(y) * row];
        std::memcpy(dst, &readBuffer_[static_cast<std::size_t>(h - 1 - y) * row], row);
        for (int x = 0; x < w; ++x) dst[x * 4 + 3] = 255;
    }
    return true;
}

void GlRenderer::Present() {
    window_.Swap();
}

}  // namespace Zarno
