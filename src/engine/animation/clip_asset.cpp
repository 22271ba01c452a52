/*
 * Turns asset paths into animation clips. Static initialisation registers LoadClip as the loader,
 * and a path then takes one of three roads: a YAML file is checked and read by ParseClip, a YAML
 * file with mirrorOf loads another clip and passes it through MirrorClip, and a path such as
 * model.glb#walk goes to the source registered for its extension. That source has to be registered
 * before such a path is loaded. Faulty YAML content throws an error tied to the node concerned, so
 * no half-read clip comes out.
 */
#include "engine/animation/player.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/type.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace engine {

namespace {

using Source = std::function<std::shared_ptr<AnimationClip>(const std::string&, const std::string&)>;

// The map lives inside the function so that it exists as soon as another file's static initialiser
// registers a source. Keys include the dot, as in ".glb", because LoadClip looks them up that way.
std::map<std::string, Source>& Sources() {
    static std::map<std::string, Source> sources;
    return sources;
}

const std::pair<const char*, const char*> kSides[] = {{"Left", "Right"}, {"left", "right"}, {".L", ".R"},
                                                      {"_L", "_R"},      {".l", ".r"},      {"_l", "_r"}};

/// One node name with its side swapped; suffixes count only at the end of the name.
std::string SwapSide(const std::string& name) {
    // The first pair that matches decides, and one replacement is made: LeftHand becomes RightHand
    // and Arm_L becomes Arm_R. A name with no side in it, such as Hips, comes back unchanged.
    for (const auto& [l, r] : kSides) {
        const std::string left = l, right = r;
        const bool suffix = left[0] == '.' || left[0] == '_';
        auto swapAt = [&](const std::string& from, const std::string& to) -> std::string {
            if (suffix) {
                if (name.size() >= from.size() && name.compare(name.size() - from.size(), from.size(), from) == 0)
                    return name.substr(0, name.size() - from.size()) + to;
                // An empty result means no match. A real swap cannot be empty, since the
                // replacement itself has characters.
                return {};
            }
            const auto at = name.find(from);
            if (at == std::string::npos) return {};
            return name.substr(0, at) + to + name.substr(at + from.size());
        };
        // Returning at once matters: going on to the opposite direction would swap the name
        // straight back.
        if (auto s = swapAt(left, right); !s.empty()) return s;
        if (auto s = swapAt(right, left); !s.empty()) return s;
    }
    return name;
}

// Swaps each name of the path on its own, because suffixes count at the end of a name and not of
// the whole path. Hips/Leg.L/Foot.L becomes Hips/Leg.R/Foot.R, and an empty path, the root, stays
// empty.
std::string SwapPath(const std::string& path) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        out += SwapSide(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

TrackProperty ParseProperty(const Node& n) {
    static const std::pair<const char*, TrackProperty> names[] = {
        {"Position", TrackProperty::Position}, {"Rotation", TrackProperty::Rotation},
        {"Scale", TrackProperty::Scale},       {"MorphWeights", TrackProperty::MorphWeights},
        {"Color", TrackProperty::Color},       {"Alpha", TrackProperty::Alpha},
        {"Active", TrackProperty::Active},     {"Float", TrackProperty::Float}};
    for (const auto& [name, p] : names)
        if (n.Scalar() == name) return p;
    throw ContentError(n, "'" + n.Scalar() +
                              "' is no track property (Position, Rotation, Scale, MorphWeights, "
                              "Color, Alpha, Active, Float)");
}

// Cubic splines are refused here because a YAML key holds one value and has no place for tangents.
Interpolation ParseInterpolation(const Node& n) {
    if (n.Scalar() == "Linear") return Interpolation::Linear;
    if (n.Scalar() == "Step") return Interpolation::Step;
    throw ContentError(n, "'" + n.Scalar() + "' is no interpolation (Linear, Step)");
}

// Appends one key's value to `out` in the layout that the player samples. The track's property
// must be known by now, since it decides both the accepted form and the number of floats.
void ReadValue(const Node& n, ClipTrack& track, std::vector<float>& out) {
    switch (track.property) {
    case TrackProperty::Position:
    case TrackProperty::Scale: {
        float v[3];
        DecodeFloats(n, v, 3, "numbers [x, y, z]");
        out.insert(out.end(), v, v + 3);
        break;
    }
    case TrackProperty::Rotation: {
        float e[3];
        DecodeFloats(n, e, 3, "Euler degrees [x, y, z]");
        // Written as three angles but stored as four floats, x, y, z, w, which is why ParseClip
        // gives rotation tracks 4 components.
        const quat q = EulerToQuat({e[0], e[1], e[2]});
        out.insert(out.end(), {q.x, q.y, q.z, q.w});
        break;
    }
    case TrackProperty::Color: {
        Color c;
        if (n.IsScalar()) {
            if (!Color::Parse(n.Scalar().c_str(), c)) throw ContentError(n, "expected a colour \"#RRGGBB[AA]\"");
        } else {
            // Writes four floats starting at c.r, which relies on r, g, b and a lying next to each
            // other in that order.
            DecodeFloats(n, &c.r, 4, "numbers [r, g, b, a]");
        }
        out.insert(out.end(), {c.r, c.g, c.b, c.a});
        break;
    }
    case TrackProperty::MorphWeights: {
        if (!n.IsSequence()) throw ContentError(n, "expected a list of morph weights");
        // The first key sets the count: [0, 100] makes it 2, and a later key with three weights is
        // refused, as the player steps through the values with one fixed stride.
        if (track.components != static_cast<int>(n.Size())) {
            if (!out.empty()) throw ContentError(n, "every key needs as many morph weights as the first");
            track.components = static_cast<int>(n.Size());
        }
        for (const Node& w : n.Items())
            out.push_back(static_cast<float>(w.AsDouble()));
        break;
    }
    case TrackProperty::Active:
        out.push_back(n.Scalar() == "true" ? 1.f : n.Scalar() == "false" ? 0.f : static_cast<float>(n.AsDouble()));
        break;
    default:
        out.push_back(static_cast<float>(n.AsDouble()));
        break;
    }
}

// The file part ends at '#', if there is one, and the extension is taken from that part alone, so
// a dot in the clip's name does no harm.
std::shared_ptr<void> LoadClip(const std::string& path) {
    const auto hash = path.find('#');
    const std::string file = path.substr(0, hash);
    const auto dot = file.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : file.substr(dot);
    if (extension == ".yaml" && hash == std::string::npos) {
        const Node root = ParseYamlFile(Assets::Resolve(file).string(), file);
        if (const Node* of = root.Find("mirrorOf")) {
            std::shared_ptr<AnimationClip> other;
            // Rethrown at the mirrorOf node, so that the message points to the file that asked for
            // the other clip.
            try {
                other = Assets::Load<AnimationClip>(of->Scalar());
            } catch (const ContentError& e) {
                throw ContentError(*of, e.what());
            }
            const Node* name = root.Find("name");
            // Other keys are refused rather than ignored, because a length or tracks written here
            // would have no effect.
            for (const auto& [key, value] : root.Entries())
                if (key != "mirrorOf" && key != "name") throw ContentError(value, "a mirrored clip takes only a name");
            return std::make_shared<AnimationClip>(MirrorClip(*other, name ? name->Scalar() : other->name));
        }
        return std::make_shared<AnimationClip>(ParseClip(root));
    }
    auto it = Sources().find(extension);
    if (it == Sources().end() || hash == std::string::npos)
        throw ContentError(path + ":0: clips come from .yaml files or as \"model.glb#clip\"");
    return it->second(file, path.substr(hash + 1));
}

// The initialiser runs for its side effect before main; the flag itself is not read, hence
// maybe_unused.
[[maybe_unused]] const bool g_registered = [] {
    Assets::RegisterLoader<AnimationClip>(
        [](const std::string& path) { return std::static_pointer_cast<AnimationClip>(LoadClip(path)); });
    return true;
}();

} // namespace

// Reflects a clip in the plane x = 0 and moves each track to the node of the opposite side. It
// works on a copy, so the source clip, which others may share, keeps its data. Scale, colour and
// the remaining kinds change their path but not their values.
AnimationClip MirrorClip(const AnimationClip& clip, std::string name) {
    AnimationClip out = clip;
    out.name = std::move(name);
    for (ClipTrack& track : out.tracks) {
        track.path = SwapPath(track.path);
        const int stride = track.property == TrackProperty::Rotation ? 4 : 3;
        if (track.property != TrackProperty::Position && track.property != TrackProperty::Rotation) continue;
        // Tangents of cubic keys reflect like the values, so every group of `stride` floats is treated alike.
        for (std::size_t i = 0; i + static_cast<std::size_t>(stride) <= track.values.size();
             i += static_cast<std::size_t>(stride)) {
            // A position (0.2, 1, 0) becomes (-0.2, 1, 0).
            if (track.property == TrackProperty::Position) {
                track.values[i] = -track.values[i];
            } else {
                // In the mirror a turn about x keeps its sense while turns about y and z reverse,
                // so y and z change sign and x and w stay.
                track.values[i + 1] = -track.values[i + 1];
                track.values[i + 2] = -track.values[i + 2];
            }
        }
    }
    return out;
}

// Registering an extension a second time replaces its earlier source.
void RegisterClipSource(std::string extension, Source source) { Sources()[std::move(extension)] = std::move(source); }

AnimationClip ParseClip(const Node& root) {
    if (!root.IsMap()) throw ContentError(root, "a clip is a map");
    static const char* known[] = {"name", "length", "loop", "events", "tracks"};
    // Unknown keys are errors, so that a misspelt optional key such as "lop" does not pass
    // silently.
    for (const auto& [key, value] : root.Entries())
        if (std::find(std::begin(known), std::end(known), std::string_view(key)) == std::end(known))
            throw ContentError(value, "unknown clip key '" + key + "'");
    AnimationClip clip;
    clip.name = root.At("name").Scalar();
    clip.length = static_cast<float>(root.At("length").AsDouble());
    if (clip.length < 0) throw ContentError(root.At("length"), "a clip cannot last less than nothing");
    if (const Node* loop = root.Find("loop")) clip.loop = loop->AsBool();
    if (const Node* events = root.Find("events"); events && !events->IsNull()) {
        for (const Node& e : events->Items()) {
            ClipEvent ev;
            ev.name = e.At("name").Scalar();
            ev.normalizedTime = static_cast<float>(e.At("time").AsDouble());
            if (ev.normalizedTime < 0 || ev.normalizedTime > 1)
                throw ContentError(e.At("time"), "an event's time is a fraction of the clip, 0 to 1");
            clip.events.push_back(std::move(ev));
        }
    }
    if (const Node* tracks = root.Find("tracks"); tracks && !tracks->IsNull()) {
        for (const Node& t : tracks->Items()) {
            for (const auto& [key, value] : t.Entries())
                if (key != "path" && key != "property" && key != "name" && key != "interpolation" && key != "keys")
                    throw ContentError(value, "unknown track key '" + key + "'");
            ClipTrack track;
            // A path that is missing or null means the animated root itself.
            if (const Node* p = t.Find("path")) track.path = p->IsNull() ? "" : p->Scalar();
            track.property = ParseProperty(t.At("property"));
            track.components = track.property == TrackProperty::Rotation || track.property == TrackProperty::Color ? 4
                               : track.property == TrackProperty::Position || track.property == TrackProperty::Scale
                                   ? 3
                                   : 1;
            // Zero stands for "not known yet"; ReadValue takes the count from the first key.
            if (track.property == TrackProperty::MorphWeights) track.components = 0;
            if (const Node* n = t.Find("name")) track.propertyName = n->Scalar();
            if (track.property == TrackProperty::Float && track.propertyName.empty())
                throw ContentError(t, "a Float track names its property");
            if (const Node* i = t.Find("interpolation")) track.interpolation = ParseInterpolation(*i);
            const Node& keys = t.At("keys");
            if (!keys.IsSequence() || keys.Size() == 0) throw ContentError(keys, "a track needs keys");
            for (const Node& k : keys.Items()) {
                if (!k.IsSequence() || k.Size() != 2) throw ContentError(k, "a key is [time, value]");
                const float time = static_cast<float>(k[0].AsDouble());
                // Equal times are refused too, so that two neighbouring keys have a span above
                // zero for the player to divide by.
                if (!track.times.empty() && time <= track.times.back()) throw ContentError(k[0], "key times must rise");
                // Needs the length read earlier. Both ends are allowed: in a clip of length 1 a
                // key at 1 passes and one at 1.01 does not.
                if (time < 0 || time > clip.length) throw ContentError(k[0], "a key outside the clip's length");
                track.times.push_back(time);
                ReadValue(k[1], track, track.values);
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    return clip;
}

} // namespace engine
