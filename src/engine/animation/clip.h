#pragma once
/// Keyframed animation data: tracks on descendants of the animated object, with named events.
/// The model importer fills clips from glTF files; flat animations (interface pictures, tools, gift boxes)
/// come from YAML. The animation player samples them.
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {

enum class TrackProperty {
    Position,     // vec3, local
    Rotation,     // quat (x, y, z, w), local
    Scale,        // vec3, local
    MorphWeights, // one float per morph target of the mesh on the node, 0 to 100
    Color,        // vec4, the node's renderer or graphic colour
    Alpha,        // float, the node's renderer, graphic or group alpha
    Active,       // float, >= 0.5 active
    Float,        // float, a named property (propertyName) of the node's renderer material or component
};

enum class Interpolation { Step, Linear, CubicSpline };

struct ClipTrack {
    /// Path from the animated root, names joined by '/'; empty for the root itself.
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::string propertyName; // for Float
    Interpolation interpolation = Interpolation::Linear;
    /// Key times in seconds, ascending.
    std::vector<float> times;
    /// `components` floats per key (three per key for CubicSpline: in-tangent, value, out-tangent).
    std::vector<float> values;
    int components = 3;
};

struct ClipEvent {
    std::string name;
    /// Normalised time, 0 the start and 1 the end of the clip.
    float normalizedTime = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

} // namespace engine
