/*
 * Turns the clip being played into painted face poses by swapping material copies on the renderers
 * that BodynFaceGameplayHandler dresses. FaceKeys reads the manifest once and answers which pose
 * each track holds at a given time. On each LateUpdate, FaceExpression asks it for the three
 * poses, and Apply and Posed exchange every layer for a copy with the matching picture, or for its
 * plain material. Two maps link plain materials and copies in both directions, so the dressing
 * code may put on new makeup at any moment and the next update poses that instead. PicturesPlaying
 * walks the same layers ahead of time to collect their textures.
 */
#include "game/wardrobe/face_expression.h"

#include "engine/animation/player.h"
#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/wardrobe/body_face_handler.h"
#include "game/wardrobe/face_material_config.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Indexed by FaceKeys::Track, so the order has to stay eyes, mouth, brows. The words are also the
// field names looked up in each manifest key.
constexpr const char* kTrackNames[FaceKeys::kTracks] = {"eyes", "mouth", "brows"};
// The body's painted layers: slot 2 the lips, slot 3 the eye shadow.
constexpr std::size_t kLipsSlot = 2;
// Both numbers follow the order in which BodynFaceGameplayHandler::Look fills the body's slots.
constexpr std::size_t kShadowSlot = 3;

/// The id and look ("normal", "fire", "dirty") of a face material of the catalog; false when it is none of them.
bool Identify(const FaceMaterialConfig& config, const engine::Material* material, int& id, std::string& look) {
    const std::pair<const std::vector<FaceMaterial>*, const char*> lists[] = {{&config.normalFaceMaterials, "normal"},
                                                                              {&config.fireFaceMaterials, "fire"},
                                                                              {&config.dirtyFaceMaterials, "dirty"}};
    // Compares addresses, so a posed copy is not recognised and callers pass the plain material.
    // The normal list is searched first: a material used by several looks counts as normal, and
    // one used by several ids takes the first entry's id.
    for (const auto& [list, name] : lists)
        for (const FaceMaterial& entry : *list)
            if (entry.material.get() == material) {
                id = entry.idInMakeupConfig;
                look = name;
                return true;
            }
    return false;
}

/// The picture of a plain face material of the catalog in a pose; empty when it has none.
std::string PosedPicture(const FaceMaterialConfig& config, const engine::Material* plain, const std::string& pose) {
    int id = 0;
    std::string look;
    if (pose.empty() || !Identify(config, plain, id, look)) return {};
    // Id 12 in the fire look with the pose "closed" gives pictures/woman/face/12_fire_closed.png.
    std::string picture = "pictures/woman/face/" + std::to_string(id) + "_" + look + "_" + pose + ".png";
    // A picture that does not exist is an ordinary case, answered with an empty string so that the
    // layer stays plain.
    return engine::Assets::Exists(picture) ? picture : std::string();
}

} // namespace

std::shared_ptr<const FaceKeys> FaceKeys::Load(const std::string& manifest) {
    // Kept until the program ends and shared by all callers, so each manifest is parsed once and
    // later edits to the file are not seen. Nothing here locks the map.
    static std::map<std::string, std::shared_ptr<const FaceKeys>> loaded;
    if (auto it = loaded.find(manifest); it != loaded.end()) return it->second;
    auto keys = std::make_shared<FaceKeys>();
    const engine::Node root = engine::ParseYamlFile(engine::Assets::Resolve(manifest).string(), manifest);
    if (const engine::Node* clips = root.Find("clips"))
        for (const auto& [name, clip] : clips->Entries()) {
            const engine::Node* face = clip.Find("face");
            if (!face) continue;
            std::vector<Key>& list = keys->clips[name];
            for (const engine::Node& k : face->Items()) {
                Key key;
                key.t = static_cast<float>(k.At("t").AsDouble());
                // A track the key does not mention keeps an empty string, which PosesAt reads as
                // "no change" rather than as a pose.
                for (int track = 0; track < kTracks; ++track)
                    if (const engine::Node* pose = k.Find(kTrackNames[track])) key.pose[track] = pose->AsString();
                // Keys stay in file order and are not sorted, so the manifest has to list them by
                // rising time for PosesAt to work.
                list.push_back(std::move(key));
            }
        }
    // Stored only after the whole file has been read, so a parse that throws leaves no half-filled
    // entry behind.
    loaded[manifest] = keys;
    return keys;
}

// Replays the keys from the start up to `t`. With eyes "open" at 0, eyes "closed" at 0.5 and mouth
// "smile" at 0.6, time 0.55 gives closed eyes and no mouth pose, and 0.7 gives closed eyes and the
// smile. The result has three entries even for an unknown clip.
std::vector<std::string> FaceKeys::PosesAt(const std::string& clip, float t) const {
    std::vector<std::string> poses(kTracks);
    const auto it = clips.find(clip);
    if (it == clips.end()) return poses;
    for (const Key& key : it->second) {
        // A key exactly at `t` already counts; the first later one ends the search.
        if (key.t > t) break;
        for (int track = 0; track < kTracks; ++track)
            if (!key.pose[track].empty()) poses[static_cast<std::size_t>(track)] = key.pose[track];
    }
    return poses;
}

std::vector<std::string> FaceKeys::PosesOf(const std::string& clip, Track track) const {
    std::vector<std::string> poses;
    const auto it = clips.find(clip);
    if (it == clips.end()) return poses;
    for (const Key& key : it->second) {
        const std::string& pose = key.pose[track];
        if (!pose.empty() && std::find(poses.begin(), poses.end(), pose) == poses.end()) poses.push_back(pose);
    }
    return poses;
}

void FaceExpression::Describe(engine::Type<FaceExpression>& type) {
    type.Field("manifest", &FaceExpression::manifest)
        .Field("player", &FaceExpression::player)
        .Field("face", &FaceExpression::face);
}
ENGINE_TYPE(FaceExpression)

FaceExpression::MaterialPtr FaceExpression::Posed(const MaterialPtr& current, const std::string& pose) {
    if (!current) return current;
    const BodynFaceGameplayHandler* handler = face.Get();
    const FaceMaterialConfig* config = handler ? handler->faceMaterialConfig.get() : nullptr;
    MaterialPtr plain = current;
    // The renderer may still wear a copy from an earlier pose. Going back to its plain material
    // first keeps copies from being made of copies and lets Identify find it in the catalog.
    if (auto it = plainOf_.find(current.get()); it != plainOf_.end()) plain = it->second;
    // With no pose keyed, the plain material is returned, which also takes off the last pose.
    if (pose.empty() || !config) return plain;
    const auto key = std::make_pair(plain.get(), pose);
    if (auto it = posed_.find(key); it != posed_.end()) return it->second;
    const std::string picture = PosedPicture(*config, plain.get(), pose);
    MaterialPtr copy = plain;
    if (!picture.empty()) {
        // A copy is needed because the catalog's material has to keep its plain picture for
        // whoever else uses it.
        copy = std::make_shared<engine::Material>(*plain);
        copy->texture = engine::Assets::Load<engine::Texture>(picture);
        plainOf_[copy.get()] = plain;
    }
    // A missing picture is remembered too, with the plain material as its own answer, so the file
    // is looked up once per material and pose. The entries also keep the materials alive, so the
    // raw addresses used as keys in both maps cannot be reused by others.
    posed_[key] = copy;
    return copy;
}

void FaceExpression::Apply(engine::SkinnedMeshRenderer& renderer, std::size_t slot, const std::string& pose) {
    if (slot >= renderer.MaterialCount()) return;
    const MaterialPtr& current = renderer.GetMaterial(slot);
    MaterialPtr wanted = Posed(current, pose);
    // Writes only on a change, since most updates fall between two keys and want the material
    // already worn.
    if (wanted != current) renderer.SetMaterial(slot, std::move(wanted));
}

void FaceExpression::LateUpdate() {
    const engine::AnimationPlayer* animation = player.Get();
    BodynFaceGameplayHandler* handler = face.Get();
    // Without a player, a handler or a current state, the face and the stored poses stay as they
    // were.
    if (!animation || !handler) return;
    const engine::AnimationState* state = animation->Current();
    if (!state) return;
    // Loaded on first use and then kept, so changing `manifest` afterwards has no effect on this
    // component.
    if (!keys_) keys_ = FaceKeys::Load(manifest);
    float t = state->NormalizedTime();
    // Time counts on past the end of a clip. A looping clip at 2.3 is at 0.3 of its third round,
    // while one that plays once stays at 1 and holds its last poses.
    t = state->Loop() ? t - std::floor(t) : std::min(t, 1.0f);
    poses_ = keys_->PosesAt(state->Clip().name, t);
    const std::string& eyes = poses_[FaceKeys::Eyes];
    if (engine::SkinnedMeshRenderer* body = handler->smrBody.Get()) {
        Apply(*body, kLipsSlot, poses_[FaceKeys::Mouth]);
        Apply(*body, kShadowSlot, eyes);
    }
    for (const auto& e : handler->smrEyes)
        if (engine::SkinnedMeshRenderer* r = e.Get()) Apply(*r, 0, eyes);
    if (engine::SkinnedMeshRenderer* lashes = handler->smrEyelashes.Get()) Apply(*lashes, 0, eyes);
    for (const auto& b : handler->smrEyeBrows)
        if (engine::SkinnedMeshRenderer* r = b.Get()) Apply(*r, 0, poses_[FaceKeys::Brows]);
}

// Works from NormalLook instead of the renderers, so it needs no earlier LateUpdate. The fire and
// dirty pictures are not included.
std::vector<std::shared_ptr<engine::Texture>> FaceExpression::PicturesPlaying(const std::string& clip) const {
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    const BodynFaceGameplayHandler* handler = face.Get();
    if (!handler || !handler->faceMaterialConfig) return pictures;
    const BodynFaceGameplayHandler::FaceLook look = handler->NormalLook();
    for (const MaterialPtr& material : look.body)
        if (material) pictures.insert(pictures.end(), {material->texture, material->overlay});
    for (const MaterialPtr& material : {look.brows, look.eyes, look.lashes})
        if (material) pictures.push_back(material->texture);
    // The layers LateUpdate poses, each with the track that poses it.
    const auto slot = [&look](std::size_t i) { return i < look.body.size() ? look.body[i] : nullptr; };
    const std::pair<MaterialPtr, FaceKeys::Track> posed[] = {{slot(kLipsSlot), FaceKeys::Mouth},
                                                             {slot(kShadowSlot), FaceKeys::Eyes},
                                                             {look.eyes, FaceKeys::Eyes},
                                                             {look.lashes, FaceKeys::Eyes},
                                                             {look.brows, FaceKeys::Brows}};
    // Goes through the shared cache and not `keys_`, which is still empty if LateUpdate has not
    // run.
    const std::shared_ptr<const FaceKeys> keys = FaceKeys::Load(manifest);
    for (const auto& [material, track] : posed)
        for (const std::string& pose : keys->PosesOf(clip, track))
            if (const std::string picture = PosedPicture(*handler->faceMaterialConfig, material.get(), pose);
                !picture.empty())
                pictures.push_back(engine::Assets::Load<engine::Texture>(picture));
    // Layers without a texture or overlay left null entries in the list.
    std::erase_if(pictures, [](const auto& t) { return !t; });
    return pictures;
}

} // namespace game
