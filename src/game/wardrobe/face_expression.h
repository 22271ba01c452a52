#pragma once
/// Her face follows the clip she plays: each clip of her model keys the pose of her eyes, mouth and brows over its
/// length (blinks included), and this swaps the painted face layers to the picture of that pose. The layers are
/// those her body-and-face dressing has put on: the lips follow the mouth, the eye shadow, eyes and lashes the
/// eyes, the brows the brows. A makeup without a picture for a pose keeps its plain picture.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationPlayer;
struct Material;
class SkinnedMeshRenderer;
class Texture;
template <class T> class Type;
} // namespace engine

namespace game {

class BodynFaceGameplayHandler;

/// The poses a clip keys, read from a model's manifest: for each clip, keys at normalised times that name a pose
/// for some of the three tracks; a track holds its pose until a later key names another.
struct FaceKeys {
    enum Track { Eyes = 0, Mouth = 1, Brows = 2, kTracks = 3 };
    struct Key {
        float t = 0;
        std::string pose[kTracks];
    };
    std::map<std::string, std::vector<Key>> clips;

    /// The manifest's "clips" entries; a clip without "face" keys has none.
    static std::shared_ptr<const FaceKeys> Load(const std::string& manifest);
    /// The pose of each track at normalised time `t` (0-1) of `clip`; empty where nothing is keyed.
    [[nodiscard]] std::vector<std::string> PosesAt(const std::string& clip, float t) const;
    /// Every pose `clip` keys on a track, each once, in the order keyed.
    [[nodiscard]] std::vector<std::string> PosesOf(const std::string& clip, Track track) const;
};

class FaceExpression final : public engine::Component {
public:
    /// The model's manifest, which keys the faces of its clips.
    std::string manifest = "models/woman.yaml";
    engine::Handle<engine::AnimationPlayer> player;
    engine::Handle<BodynFaceGameplayHandler> face;

    static void Describe(engine::Type<FaceExpression>& type);

    void LateUpdate() override;

    /// The pictures her normal look shows while she plays `clip`: its plain layers' and those of every pose the
    /// clip keys, loaded (not decoded) here, so that they may be asked of the decoders before she is first drawn.
    /// A template answers as its copy will.
    [[nodiscard]] std::vector<std::shared_ptr<engine::Texture>> PicturesPlaying(const std::string& clip) const;

    /// The poses shown now, eyes, mouth and brows; empty before the first clip.
    [[nodiscard]] const std::vector<std::string>& Poses() const { return poses_; }

private:
    using MaterialPtr = std::shared_ptr<engine::Material>;
    /// The material that shows `base`'s makeup in `pose`, or `base` itself without a picture for it.
    MaterialPtr Posed(const MaterialPtr& current, const std::string& pose);
    void Apply(engine::SkinnedMeshRenderer& renderer, std::size_t slot, const std::string& pose);

    std::shared_ptr<const FaceKeys> keys_;
    std::vector<std::string> poses_;
    /// The plain material behind each posed copy, and the copies of each plain material by pose.
    std::map<const engine::Material*, MaterialPtr> plainOf_;
    std::map<std::pair<const engine::Material*, std::string>, MaterialPtr> posed_;
};

} // namespace game
