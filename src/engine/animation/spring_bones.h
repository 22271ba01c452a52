#pragma once
/// Hair and skirts that swing: a chain of bones, each pulled back toward its animated pose, carried by its
/// parent's motion and weighed down by gravity, kept out of collision spheres.
///
///     components:
///       - type: SpringBones          # on the chain's root bone ("spring.hair.C")
///         prefix: spring.hair.C.     # the bones below it, in order; or list them in `bones`
///         stiffness: 0.15
///         colliders: [{center: "@Body/head", radius: 0.11}]
///
/// The chain steps at the fixed step (Clock::FixedDeltaTime) in LateUpdate, after clips are sampled, so a run
/// with the same frames gives the same swing. Switched off, the bones keep their animated pose.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {

template <class T> class Type;

struct SpringCollider {
    Handle<Transform> center;
    float radius = 0.1f;
    static void Describe(Type<SpringCollider>& type);
};

class SpringBones : public Component {
public:
    /// Descendants whose names start with this, in depth order; used when `bones` is empty.
    std::string prefix;
    std::vector<Handle<Transform>> bones;
    /// Share of the way back to the pose taken each step, 0 to 1.
    float stiffness = 0.1f;
    /// Share of the swing's speed lost each step, 0 to 1.
    float damping = 0.1f;
    /// World units per second squared.
    vec3 gravity{0, -2, 0};
    /// Thickness of the bones against the colliders.
    float radius = 0.02f;
    std::vector<SpringCollider> colliders;
    bool on = true;

    static void Describe(engine::Type<SpringBones>& type);

    [[nodiscard]] bool On() const { return on; }
    /// Off puts the bones back in their pose; on starts again from the pose, without a jolt.
    void SetOn(bool value);
    /// Bones in chain order, the root (this object) first; valid after Start.
    [[nodiscard]] const std::vector<Transform*>& Chain() const { return chain_; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Joint {
        quat pose{1, 0, 0, 0};    // the local rotation animation (or the rest pose) gives
        quat written{1, 0, 0, 0}; // what we wrote last, to tell a fresh animated pose from our own
        vec3 position{0}, previous{0};
        float length = 0;
    };
    void Collect();
    void ReadPose();
    void Restore();
    void Reset();
    void Step(float dt);
    void Aim(std::size_t i);

    std::vector<Transform*> chain_;
    std::vector<Handle<Transform>> handles_;
    std::vector<Joint> joints_;
    double accumulator_ = 0;
    bool fresh_ = true;
};

} // namespace engine
