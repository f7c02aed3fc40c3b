#include "BallIconRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

namespace Zarno::Icons {
namespace {

// A studio light rather than a level's: the lit shader's model (ambient, faces turned up catching a
// little more of it, plus a key light), but with a neutral ambient, so that a ball's colours read true
// on a cream card instead of taking the levels' blue sky tint.
constexpr Vec3 kAmbient{0.60f, 0.60f, 0.62f};
constexpr Vec3 kLight{0.62f, 0.60f, 0.56f};
// Toward the light, in view space (x right, y up, z away from the viewer): upper left, in front.
const Vec3 kToLight = glm::normalize(Vec3(-0.55f, 0.62f, -0.56f));
constexpr float kOutlineGrowth = 1.075f;  // outline silhouette against the ball's, in radius
constexpr float kShadowAlpha = 0.22f;

// Premultiplied colour and coverage of one sample.
struct Sample {
    Vec3 rgb{0.0f};
    float a = 0.0f;
};

class Canvas {
public:
    explicit Canvas(int side)
        : side_(side), samples_(std::size_t(side) * side), depth_(samples_.size(), kFar) {}

    int side() const { return side_; }
    Sample& at(int x, int y) { return samples_[std::size_t(y) * side_ + x]; }

    // Paints `colour` (straight alpha `alpha`) over a sample.
    void Blend(int x, int y, Vec3 colour, float alpha) {
        Sample& s = at(x, y);
        s.rgb = colour * alpha + s.rgb * (1.0f - alpha);
        s.a = alpha + s.a * (1.0f - alpha);
    }

    // A triangle in sample coordinates (x right, y down) with depth; `shade(weights)` gives its colour.
    template <class Shade>
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, float alpha, bool writeDepth, Shade&& shade) {
        const float area = Edge(a, b, c);
        if (std::fabs(area) < 1e-8f) return;
        const int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(side_ - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(side_ - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec3 p(float(x) + 0.5f, float(y) + 0.5f, 0.0f);
                const float w0 = Edge(b, c, p) / area;
                const float w1 = Edge(c, a, p) / area;
                const float w2 = Edge(a, b, p) / area;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                const float z = w0 * a.z + w1 * b.z + w2 * c.z;
                float& d = depth_[std::size_t(y) * side_ + x];
                if (z >= d) continue;
                if (writeDepth) d = z;
                Blend(x, y, shade(), alpha);
            }
        }
    }

private:
    static constexpr float kFar = std::numeric_limits<float>::max();
    static float Edge(const Vec3& a, const Vec3& b, const Vec3& p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }

    int side_;
    std::vector<Sample> samples_;
    std::vector<float> depth_;
};

Vec3 Rgb(const Color& c) {
    return Vec3(c.r, c.g, c.b);
}

float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void Walk(const GameObject& object, const Mat4& rootInverse, BallIconRenderer::Scene& out) {
    if (const auto* renderer = object.GetComponent<MeshRenderer>();
        renderer != nullptr && renderer->enabled()) {
        if (std::optional<MeshData> mesh = Primitives::ByName(renderer->mesh);
            mesh && renderer->meshAsset.IsEmpty()) {
            BallIconRenderer::Part part;
            part.mesh = std::move(*mesh);
            part.model = rootInverse * object.LocalToWorld();
            part.main = renderer->color;
            part.secondary = renderer->secondaryColor;
            part.lit = renderer->lit;
            part.transparent = renderer->transparent;
            out.parts.push_back(std::move(part));
        }
    }
    if (const auto* particles = object.GetComponent<ParticleSystem>();
        particles != nullptr && particles->enabled() && particles->looping && particles->playOnCreate) {
        out.glows.push_back(particles->startColor);
    }
    for (const GameObject* child : object.children()) {
        if (child->activeSelf()) Walk(*child, rootInverse, out);
    }
}

}  // namespace

BallIconRenderer::Scene BallIconRenderer::Collect(const GameObject& root) {
    Scene scene;
    Walk(root, root.WorldToLocal(), scene);
    return scene;
}

PixelImage BallIconRenderer::Render(const Scene& scene, const Settings& settings) {
    const int side = settings.size * settings.supersample;
    Canvas canvas(side);
    const Mat4 view = glm::mat4_cast(FromEuler(settings.viewEuler));

    // The silhouette's radius in view space, from the opaque parts.
    float radius = 0.0f;
    for (const Part& part : scene.parts) {
        if (part.transparent) continue;
        for (const Vec3& p : part.mesh.positions) {
            const Vec4 v = view * part.model * Vec4(p, 1.0f);
            radius = std::max(radius, std::hypot(v.x, v.y));
        }
    }
    if (radius <= 0.0f) radius = 0.5f;
    const float pixelsPerUnit = settings.fill * float(side) / radius;
    const float centre = float(side) / 2.0f;
    auto toSamples = [&](const Vec4& v, float grow, float depthBias) {
        return Vec3(centre + v.x * grow * pixelsPerUnit, centre - v.y * grow * pixelsPerUnit,
                    v.z + depthBias);
    };

    // Glow of a sparkling ball, then the shadow it throws on the card, under everything.
    const float ballRadius = settings.fill * float(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = float(x) + 0.5f - centre;
            const float dy = float(y) + 0.5f - centre;
            const float d = std::hypot(dx, dy) / ballRadius;
            for (const Color& glow : scene.glows) {
                canvas.Blend(x, y, Rgb(glow), 0.8f * glow.a * (1.0f - Smoothstep(0.9f, 1.3f, d)));
            }
            const float ex = dx / (0.62f * ballRadius);
            const float ey = (dy - 0.93f * ballRadius) / (0.16f * ballRadius);
            const float e = std::hypot(ex, ey);
            canvas.Blend(x, y, Vec3(0.0f), kShadowAlpha * (1.0f - Smoothstep(0.55f, 1.0f, e)));
        }
    }

    // The outline: each opaque part's silhouette a little larger, in the kit's brown, behind the ball.
    constexpr float kBehind = 1e4f;
    for (const Part& part : scene.parts) {
        if (part.transparent) continue;
        const std::vector<Vec3>& pos = part.mesh.positions;
        const std::vector<std::uint32_t>& idx = part.mesh.indices;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            Vec3 t[3];
            for (int k = 0; k < 3; ++k)
                t[k] = toSamples(view * part.model * Vec4(pos[idx[i + k]], 1.0f), kOutlineGrowth, kBehind);
            canvas.Triangle(t[0], t[1], t[2], 1.0f, true, [] { return Rgb(kOutline); });
        }
    }

    // The parts themselves, opaque first, then the see-through ones over them.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Part& part : scene.parts) {
            if (part.transparent != (pass == 1)) continue;
            const Mat4 toView = view * part.model;
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toView)));
            const std::vector<std::uint32_t>& idx = part.mesh.indices;
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
                Vec3 t[3];
                for (int k = 0; k < 3; ++k)
                    t[k] = toSamples(toView * Vec4(part.mesh.positions[idx[i + k]], 1.0f), 1.0f, 0.0f);
                // Flat faces: every vertex of a face carries its normal and part.
                const Vec3 n = glm::normalize(normals * part.mesh.normals[idx[i]]);
                if (n.z > 0.0f) continue;  // turned away from the viewer
                const bool secondary = !part.mesh.parts.empty() && part.mesh.parts[idx[i]] > 0.5f;
                const Color& base = secondary ? part.secondary : part.main;
                Vec3 colour = Rgb(base);
                if (part.lit) {
                    const float facing = std::max(glm::dot(n, kToLight), 0.0f);
                    const float sky = 0.88f + 0.12f * n.y;
                    colour = colour * (kAmbient * sky + kLight * facing);
                }
                colour = glm::clamp(colour, Vec3(0.0f), Vec3(1.0f));
                canvas.Triangle(t[0], t[1], t[2], part.transparent ? base.a : 1.0f, !part.transparent,
                                [colour] { return colour; });
            }
        }
    }

    // Down to the icon's pixels: the mean of each pixel's samples, back to straight alpha.
    PixelImage image;
    image.width = settings.size;
    image.height = settings.size;
    image.rgba.resize(std::size_t(settings.size) * settings.size * 4);
    const int n = settings.supersample;
    const float count = float(n * n);
    for (int y = 0; y < settings.size; ++y) {
        for (int x = 0; x < settings.size; ++x) {
            Sample sum;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Sample& s = canvas.at(x * n + sx, y * n + sy);
                    sum.rgb += s.rgb;
                    sum.a += s.a;
                }
            }
            const float a = sum.a / count;
            const Vec3 rgb = a > 0.0f ? sum.rgb / count / a : Vec3(0.0f);
            std::uint8_t* out = &image.rgba[(std::size_t(y) * settings.size + x) * 4];
            auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            out[0] = byte(rgb.x);
            out[1] = byte(rgb.y);
            out[2] = byte(rgb.z);
            out[3] = byte(a);
        }
    }
    return image;
}

}  // namespace Zarno::Icons
