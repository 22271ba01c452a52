/*
 * Swings a chain of transforms behind its animated pose using Verlet integration. Collect builds
 * the chain once at start. From then on, each LateUpdate takes the pose the animation left, runs
 * as many fixed steps as the frame time has filled, and turns the bones towards the simulated
 * points. A joint's `pose` is the rotation without swing and `written` is the last one set here;
 * comparing them with the transform tells animation from our own output. Work runs from parent to
 * child, because turning a bone moves those below it.
 */
#include "engine/animation/spring_bones.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {
constexpr int kMaxStepsPerFrame = 5; // a long frame drops the rest rather than stall

/// The shortest rotation taking direction a to direction b (both unit).
quat Between(vec3 a, vec3 b) {
    const float d = glm::dot(a, b);
    if (d > 0.999999f) return {1, 0, 0, 0};
    // Opposite directions have a zero cross product, so a half turn about any perpendicular axis
    // serves; Y replaces X when `a` lies along X.
    if (d < -0.999999f) {
        vec3 axis = glm::cross(vec3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(vec3(0, 1, 0), a);
        return glm::angleAxis(3.1415927f, glm::normalize(axis));
    }
    const vec3 c = glm::cross(a, b);
    // Normalising (1 + cos, sin * axis) gives the half-angle quaternion: at 90 degrees, (1, c)
    // becomes w = 0.707, the cosine of 45.
    return glm::normalize(quat(1 + d, c.x, c.y, c.z));
}
} // namespace

void SpringCollider::Describe(Type<SpringCollider>& type) {
    type.Field("center", &SpringCollider::center).Field("radius", &SpringCollider::radius);
}

void SpringBones::Describe(engine::Type<SpringBones>& type) {
    type.Field("prefix", &SpringBones::prefix)
        .Field("bones", &SpringBones::bones)
        .Field("stiffness", &SpringBones::stiffness)
        .Field("damping", &SpringBones::damping)
        .Field("gravity", &SpringBones::gravity)
        .Field("radius", &SpringBones::radius)
        .Field("colliders", &SpringBones::colliders)
        .Field("on", &SpringBones::on);
}

void SpringBones::Collect() {
    chain_.clear();
    chain_.push_back(&transform());
    if (!bones.empty()) {
        for (const auto& b : bones)
            if (Transform* t = b.Get()) chain_.push_back(t);
    } else if (!prefix.empty()) {
        std::function<void(Transform&)> walk = [&](Transform& t) {
            for (Transform* c : t.Children()) {
                if (c->object().Name().rfind(prefix, 0) == 0) chain_.push_back(c);
                walk(*c);
            }
        };
        walk(transform());
    }
    // Step treats chain_[i - 1] as the parent of chain_[i], so the chain is cut at the first
    // break. A prefix that also matches a sibling branch ends there too, since the walk is
    // depth-first.
    for (std::size_t i = 1; i < chain_.size(); ++i)
        if (chain_[i]->Parent() != chain_[i - 1]) {
            Log::Error("spring bones on '{}': '{}' is not a child of '{}'", object().Name(), chain_[i]->Path(),
                       chain_[i - 1]->Path());
            chain_.resize(i);
            break;
        }
    if (chain_.size() < 2) Log::Warn("spring bones on '{}' found no bones to swing", object().Name());
    handles_.assign(chain_.begin(), chain_.end());
    joints_.assign(chain_.size(), Joint{});
    for (std::size_t i = 0; i < chain_.size(); ++i) {
        joints_[i].pose = joints_[i].written = chain_[i]->LocalRotation();
        // World length, measured once: an offset of 0.5 under a parent scale of 2 gives 1.
        joints_[i].length = i > 0 ? glm::length(chain_[i]->LocalPosition() * chain_[i - 1]->LossyScale()) : 0;
    }
}

void SpringBones::Start() { Collect(); }

void SpringBones::ReadPose() {
    // Animation that wrote a bone this frame gives its pose; an untouched bone keeps its rest pose.
    for (std::size_t i = 0; i + 1 < chain_.size(); ++i) {
        const quat now = chain_[i]->LocalRotation();
        if (now != joints_[i].written) joints_[i].pose = now;
        chain_[i]->SetLocalRotation(joints_[i].pose);
    }
}

// Goes through the handles, not the raw chain pointers, so bones already destroyed are skipped.
// The last bone is left out because it is never turned.
void SpringBones::Restore() {
    for (std::size_t i = 0; i + 1 < chain_.size() && i < handles_.size(); ++i)
        if (Transform* t = handles_[i].Get()) {
            t->SetLocalRotation(joints_[i].pose);
            joints_[i].written = joints_[i].pose;
        }
}

// Puts the points on the current pose with zero velocity, so the swing starts from rest instead of
// whipping over from an old position.
void SpringBones::Reset() {
    for (std::size_t i = 1; i < chain_.size(); ++i)
        joints_[i].position = joints_[i].previous = chain_[i]->Position();
    accumulator_ = 0;
    fresh_ = false;
}

void SpringBones::SetOn(bool value) {
    if (value == on) return;
    on = value;
    if (!on) Restore();
    fresh_ = true;
}

void SpringBones::OnDisable() {
    if (!chain_.empty()) Restore();
    fresh_ = true;
}

void SpringBones::Step(float dt) {
    const float keep = 1 - std::clamp(damping, 0.f, 1.f);
    const float pull = std::clamp(stiffness, 0.f, 1.f);
    for (std::size_t i = 1; i < chain_.size(); ++i) {
        Transform& parent = *chain_[i - 1];
        Joint& j = joints_[i];
        // An earlier step or Aim may have left this bone swung; back at its pose, under ancestors
        // already solved, it gives the target for bone i.
        parent.SetLocalRotation(joints_[i - 1].pose);
        const vec3 from = parent.Position();
        const vec3 target = chain_[i]->Position();
        // Velocity is the distance covered in the last step. With positions 0.9 then 1.0 and
        // damping 0.2, free is 1.08 without gravity; a target of 1.0 at stiffness 0.25 then gives
        // 1.06.
        const vec3 free = j.position + (j.position - j.previous) * keep + gravity * dt * dt;
        vec3 next = glm::mix(free, target, pull);
        auto keepLength = [&] {
            const vec3 d = next - from;
            const float len = glm::length(d);
            next = len > 1e-6f ? from + d * (j.length / len) : target;
        };
        keepLength();
        for (const SpringCollider& c : colliders) {
            const Transform* center = c.center.Get();
            if (!center) continue;
            const vec3 p = center->Position();
            const vec3 d = next - p;
            const float reach = c.radius + radius;
            const float len = glm::length(d);
            if (len < reach && len > 1e-6f) {
                next = p + d * (reach / len);
                // Pushing out of the collider changes the distance to the parent, so the length is
                // restored afterwards and takes precedence over clearance.
                keepLength();
            }
        }
        j.previous = j.position;
        j.position = next;
        Aim(i);
    }
}

void SpringBones::Aim(std::size_t i) {
    // Turns bone i-1 (at its pose) so that bone i lies where the simulation put it.
    Transform& parent = *chain_[i - 1];
    const vec3 from = parent.Position();
    const vec3 a = chain_[i]->Position() - from, b = joints_[i].position - from;
    if (glm::length(a) > 1e-6f && glm::length(b) > 1e-6f)
        parent.SetRotation(Between(glm::normalize(a), glm::normalize(b)) * parent.Rotation());
    // Read back from the transform because ReadPose compares for exact equality.
    joints_[i - 1].written = parent.LocalRotation();
}

void SpringBones::LateUpdate() {
    if (!on || chain_.size() < 2) return;
    for (const auto& h : handles_)
        if (!h) return; // a bone was destroyed under us
    ReadPose();
    // Needs the pose ReadPose has just put back, since Reset copies the bones' positions.
    if (fresh_) Reset();
    const double step = Clock::Main().FixedDeltaTime();
    accumulator_ += Clock::Main().DeltaTime();
    int steps = 0;
    while (accumulator_ >= step && steps < kMaxStepsPerFrame) {
        accumulator_ -= step;
        ++steps;
        Step(static_cast<float>(step));
    }
    // With a step of 0.02, a 0.05 frame runs two steps and carries 0.01 over; a 0.15 frame runs
    // five and drops the remaining 0.05.
    if (steps == kMaxStepsPerFrame && accumulator_ >= step) accumulator_ = 0;
    // Between steps the last solved swing stands.
    if (steps == 0)
        for (std::size_t i = 1; i < chain_.size(); ++i)
            Aim(i);
}

ENGINE_TYPE(SpringCollider)
ENGINE_TYPE(SpringBones)

} // namespace engine
