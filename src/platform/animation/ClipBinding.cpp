/*
 * Connects clip tracks to live objects and moves values both ways. Bind resolves each track once
 * to handles and a field description, Apply samples the tracks, blends and calls Write, and
 * CaptureCurrent uses Read to store the values a blend starts from. A TrackValue has four slots: a
 * single channel uses slot 0, whole values fill the slots in order, and rotations travel to and
 * from objects as x, y, z, w. CaptureCurrent must run before an Apply with a weight below 1, or
 * the blend starts from old or zero values.
 */
#include "platform/animation/ClipBinding.h"

#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace Zarno {
namespace {

// Whether a field of `kind` can take a track of this shape; empty when it can, else why not.
std::string FitProblem(FieldKind kind, const ClipTrack& t) {
    // A negative channel means the track drives the whole value. Channel numbers run from 0 to 3,
    // so each fits a color, while 3 (w or a) is refused for vectors.
    const bool whole = t.channel < 0;
    switch (kind) {
        case FieldKind::Float:
        case FieldKind::Int:
        case FieldKind::Bool:
            if (whole && t.dimension == 1) return {};
            return std::string("a ") + FieldKindName(kind) + " field takes one number per key and no channel";
        case FieldKind::Vec2:
            if (whole ? t.dimension == 2 : t.channel <= 1) return {};
            return "a vector2 field takes [x, y] keys or one of the channels x and y";
        case FieldKind::Vec3:
            if (whole ? t.dimension == 3 : t.channel <= 2) return {};
            return "a vector3 field takes [x, y, z] keys or one of the channels x, y and z";
        case FieldKind::Color:
            if (whole ? (t.dimension == 3 || t.dimension == 4) : true) return {};
            return "a color field takes [r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\" keys, or one channel";
        default:
            return std::string("a ") + FieldKindName(kind) + " field cannot be animated";
    }
}

// Treats the members as an array from the first one on, so Vec2, Vec3 and Color must keep their
// floats side by side in this order. Int and Bool give null, which is why Read and Write deal with
// them before calling this.
float* Channels(FieldKind kind, void* storage, int& count) {
    switch (kind) {
        case FieldKind::Float:
            count = 1;
            return static_cast<float*>(storage);
        case FieldKind::Vec2:
            count = 2;
            return &static_cast<Vec2*>(storage)->x;
        case FieldKind::Vec3:
            count = 3;
            return &static_cast<Vec3*>(storage)->x;
        case FieldKind::Color:
            count = 4;
            return &static_cast<Color*>(storage)->r;
        default:
            count = 0;
            return nullptr;
    }
}

Quat ToQuat(const ClipTrack& t, const TrackValue& v) {
    // Track values hold w last, but the constructor takes it first. Keys of three numbers are
    // angles and become a quaternion only after sampling.
    if (t.dimension == 4) return Quat(v[3], v[0], v[1], v[2]);
    return FromEuler(Vec3(v[0], v[1], v[2]));
}

}  // namespace

void ClipBinding::Bind(std::shared_ptr<const AnimationClip> clip, GameObject& root,
                       const std::string& owner) {
    clip_ = std::move(clip);
    // Old entries point into the tracks of the previous clip, so they go even when the new clip is
    // null; Apply then does nothing.
    bound_.clear();
    if (!clip_) return;
    for (std::size_t i = 0; i < clip_->tracks.size(); ++i) {
        const ClipTrack& t = clip_->tracks[i];
        auto skip = [&](const std::string& why) {
            Log::Warning(owner, ": clip \"", clip_->name, "\" (assets/", clip_->path, ") track ", i, " \"",
                         t.path.empty() ? "" : t.path + ":", t.property, "\": ", why,
                         "; the track is skipped");
        };
        GameObject* target = t.path.empty() ? &root : root.FindChild(t.path);
        if (target == nullptr) {
            skip("no child \"" + t.path + "\" under \"" + root.name() + "\"");
            continue;
        }
        Bound b;
        // The pointer stays good because clip_ shares ownership of the clip and is replaced only
        // together with this list.
        b.track = &t;
        b.object = target->handle();
        if (t.target == TrackProperty::Field) {
            Component* c = target->FindComponent(t.componentType);
            if (c == nullptr) {
                skip("\"" + target->name() + "\" has no " + t.componentType + " component");
                continue;
            }
            const FieldInfo* f = c->type().FindField(t.fieldName);
            if (f == nullptr) {
                skip(t.componentType + " has no field \"" + t.fieldName + "\"");
                continue;
            }
            // Read and Write cast the field's memory by its kind, so a track that does not fit
            // must not get into the list.
            if (const std::string problem = FitProblem(f->kind, t); !problem.empty()) {
                skip(problem);
                continue;
            }
            b.component = c->handle();
            b.field = f;
        }
        bound_.push_back(b);
    }
}

bool ClipBinding::Read(const Bound& b, TrackValue& out) {
    GameObject* o = b.object.Get();
    if (o == nullptr) return false;
    const ClipTrack& t = *b.track;
    out = TrackValue{};
    switch (t.target) {
        case TrackProperty::Position:
        case TrackProperty::Scale: {
            const Vec3 v = t.target == TrackProperty::Position ? o->localPosition() : o->localScale();
            // A track on position.y reads v[1] into slot 0, where its one-number keys are too.
            if (t.channel >= 0) {
                out[0] = v[t.channel];
            } else {
                out = {v.x, v.y, v.z, 0.0f};
            }
            return true;
        }
        // Given as a quaternion even when the keys are angles, since Apply blends in that form.
        case TrackProperty::Rotation: {
            const Quat q = o->localRotation();
            out = {q.x, q.y, q.z, q.w};
            return true;
        }
        case TrackProperty::Active:
            out[0] = o->activeSelf() ? 1.0f : 0.0f;
            return true;
        case TrackProperty::Field:
            break;
    }
    Component* c = b.component.Get();
    if (c == nullptr) return false;
    void* storage = b.field->address(c);
    if (b.field->kind == FieldKind::Int) {
        out[0] = static_cast<float>(*static_cast<int*>(storage));
        return true;
    }
    if (b.field->kind == FieldKind::Bool) {
        out[0] = *static_cast<bool*>(storage) ? 1.0f : 0.0f;
        return true;
    }
    int count = 0;
    const float* ch = Channels(b.field->kind, storage, count);
    if (t.channel >= 0) {
        out[0] = ch[t.channel];
    } else {
        for (int i = 0; i < count && i < 4; ++i) out[i] = ch[i];
    }
    return true;
}

void ClipBinding::Write(const Bound& b, const TrackValue& v) {
    GameObject* o = b.object.Get();
    if (o == nullptr) return;
    const ClipTrack& t = *b.track;
    switch (t.target) {
        case TrackProperty::Position:
        case TrackProperty::Scale: {
            // Read first so that a one-channel track leaves the other axes as they are.
            Vec3 p = t.target == TrackProperty::Position ? o->localPosition() : o->localScale();
            if (t.channel >= 0) {
                p[t.channel] = v[0];
            } else {
                p = Vec3(v[0], v[1], v[2]);
            }
            if (t.target == TrackProperty::Position) {
                o->SetLocalPosition(p);
            } else {
                o->SetLocalScale(p);
            }
            return;
        }
        case TrackProperty::Rotation:
            o->SetLocalRotation(Quat(v[3], v[0], v[1], v[2]));
            return;
        case TrackProperty::Active:
            o->SetActive(v[0] >= 0.5f);
            return;
        case TrackProperty::Field:
            break;
    }
    Component* c = b.component.Get();
    if (c == nullptr) return;
    void* storage = b.field->address(c);
    // Rounded to the nearest whole number: halfway from 2 to 5 is 3.5 and gives 4.
    if (b.field->kind == FieldKind::Int) {
        *static_cast<int*>(storage) = static_cast<int>(std::lround(v[0]));
        return;
    }
    // A blended flag turns on at 0.5: going from false to true, it is still false at weight 0.25.
    if (b.field->kind == FieldKind::Bool) {
        *static_cast<bool*>(storage) = v[0] >= 0.5f;
        return;
    }
    int count = 0;
    float* ch = Channels(b.field->kind, storage, count);
    if (t.channel >= 0) {
        ch[t.channel] = v[0];
    } else {
        // Three-number keys on a color stop before alpha, which keeps its value.
        for (int i = 0; i < t.dimension && i < count; ++i) ch[i] = v[i];
    }
}

void ClipBinding::CaptureCurrent() {
    for (Bound& b : bound_) {
        // A target that is gone gets zeros; Write skips it as well, so they are not seen.
        if (!Read(b, b.from)) b.from = TrackValue{};
    }
}

void ClipBinding::Apply(float time, float weight) {
    // Writing the active flag runs enable and disable steps, which may change the bound objects;
    // the bound list itself is only changed by Bind, which handlers cannot reach through this call.
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        const Bound& b = bound_[i];
        const ClipTrack& t = *b.track;
        TrackValue v = t.Sample(time);
        // Angles are converted before the blend, and the result goes back as a quaternion, the
        // form Write expects.
        if (t.target == TrackProperty::Rotation) {
            Quat q = ToQuat(t, v);
            if (weight < 1.0f) q = glm::slerp(Quat(b.from[3], b.from[0], b.from[1], b.from[2]), q, weight);
            v = {q.x, q.y, q.z, q.w};
        } else if (weight < 1.0f && t.target != TrackProperty::Active) {
            // From 2 towards a sample of 6, a weight of 0.25 gives 2 + 4 * 0.25 = 3.
            for (int k = 0; k < t.dimension; ++k) v[k] = b.from[k] + (v[k] - b.from[k]) * weight;
        }
        Write(b, v);
    }
}

}  // namespace Zarno
