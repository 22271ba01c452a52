/*
 * Prepares a dressed model once, then keeps its bare skin in step with what is worn. Awake indexes
 * the model's objects by name, wires the face and body renderers, records the skin zones and turns
 * every listed piece it finds into a hidden, marked mesh under its slot. Awake leaves two lists
 * behind, zones_ and covers_, and LateUpdate compares them each frame to switch skin meshes on or
 * off. The fire and dirty looks are also built in Awake, from the paint a mesh has at that moment.
 */
#include "game/wardrobe/wardrobe_model.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/wardrobe/body_face_handler.h"

#include <map>

namespace game {

// The names follow the enum's values 0 to 6. A new kind also needs a case in Awake: the switch
// there has no default, so a piece of an unlisted kind would be hidden and moved to its slot
// without a marker.
ENGINE_ENUM(WearableKind, SkinItem, SkinItemGameplay, SkinMakeup, SkinMakeupGameplay, AccessoryItem,
            AccessoryItemGameplay, MudOutFit)
ENGINE_TYPE(WardrobePiece)
ENGINE_TYPE(WardrobeModel)

void WardrobePiece::Describe(engine::Type<WardrobePiece>& type) {
    type.Field("node", &WardrobePiece::node)
        .Field("slot", &WardrobePiece::slot)
        .Field("kind", &WardrobePiece::kind)
        .Field("itemType", &WardrobePiece::itemType)
        .Field("makeUpType", &WardrobePiece::makeUpType)
        .Field("accessoryType", &WardrobePiece::accessoryType)
        .Field("mudType", &WardrobePiece::mudType)
        .Field("numberID", &WardrobePiece::numberID)
        .Field("isGamePlayOutfit", &WardrobePiece::isGamePlayOutfit)
        .Field("isDatingOutfit", &WardrobePiece::isDatingOutfit)
        .Field("hides", &WardrobePiece::hides);
}

void WardrobeModel::Describe(engine::Type<WardrobeModel>& type) {
    type.Field("pieces", &WardrobeModel::pieces)
        .Field("fireOverlay", &WardrobeModel::fireOverlay)
        .Field("dirtyOverlay", &WardrobeModel::dirtyOverlay)
        .Field("skinZones", &WardrobeModel::skinZones)
        .Field("body", &WardrobeModel::body)
        .Field("eyes", &WardrobeModel::eyes)
        .Field("eyeBrows", &WardrobeModel::eyeBrows)
        .Field("eyelashes", &WardrobeModel::eyelashes);
}

namespace {

/// The piece's own paint with a look laid over it.
std::shared_ptr<engine::Material> Overlaid(const engine::Object& mesh, const std::shared_ptr<engine::Texture>& over) {
    // A null result means there is no look to show: the overlay, the renderer or its first
    // material is absent. PutLook in wearables.cpp then leaves the renderer as it is.
    const auto* smr = mesh.GetComponent<engine::SkinnedMeshRenderer>();
    if (!over || !smr || smr->MaterialCount() == 0 || !smr->GetMaterial(0)) return nullptr;
    // Copied so that the overlay does not land on the paint the mesh is wearing. Material 0 alone
    // is the source, even when the mesh has several.
    auto look = std::make_shared<engine::Material>(*smr->GetMaterial(0));
    look->overlay = over;
    return look;
}

// Adds the marker and sets its number. The reference is returned so that the caller can fill in
// the field that differs per kind, such as itemType or makeUpType.
template <class T> T& Mark(engine::Object& mesh, int numberID) {
    T& marker = mesh.AddComponent<T>();
    marker.numberID = numberID;
    return marker;
}

} // namespace

// T must have both outfit flags and both materials, as SkinItemGameplay and SkinMakeupGameplay do.
// AccessoryItemGameplay has no flags, so Awake fills in its materials directly.
template <class T>
void WardrobeModel::InLevel(T& marker, const WardrobePiece& piece, const engine::Object& mesh) const {
    marker.isGamePlayOutfit = piece.isGamePlayOutfit;
    marker.isDatingOutfit = piece.isDatingOutfit;
    marker.fireMaterial = Overlaid(mesh, fireOverlay);
    marker.dirtyMaterial = Overlaid(mesh, dirtyOverlay);
}

void WardrobeModel::Awake() {
    // Every named object of the model's copy; a name is the model's node name.
    std::map<std::string, engine::Object*, std::less<>> meshes;
    // Walks the tree with an explicit stack, starting below this component's own object, which is
    // not indexed itself. emplace keeps the first entry, so when two objects share a name the one
    // met later is ignored. The index is complete before any mesh is moved, so reparenting below
    // cannot disturb the walk.
    std::vector<engine::Transform*> open{&transform()};
    while (!open.empty()) {
        engine::Transform* at = open.back();
        open.pop_back();
        for (engine::Transform* child : at->Children()) {
            meshes.emplace(child->object().Name(), &child->object());
            open.push_back(child);
        }
    }
    // A missing name is logged and gives nullptr; the callers skip that entry and carry on with
    // the rest.
    const auto find = [&](const std::string& name) -> engine::Object* {
        const auto it = meshes.find(name);
        if (it != meshes.end()) return it->second;
        engine::Log::Error("{}: the model has no mesh {}", object().Name(), name);
        return nullptr;
    };
    if (auto* face = GetComponent<BodynFaceGameplayHandler>()) {
        const auto renderer = [&](const std::string& name) -> engine::SkinnedMeshRenderer* {
            // An empty name means the model has no such mesh, so it is passed over without the
            // error that find would log.
            engine::Object* mesh = name.empty() ? nullptr : find(name);
            return mesh ? mesh->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        };
        if (auto* r = renderer(body)) face->smrBody = *r;
        if (auto* r = renderer(eyelashes)) face->smrEyelashes = *r;
        for (const std::string& name : eyes)
            if (auto* r = renderer(name)) face->smrEyes.emplace_back(*r);
        for (const std::string& name : eyeBrows)
            if (auto* r = renderer(name)) face->smrEyeBrows.emplace_back(*r);
    }
    // Zones that are not found are left out, so LateUpdate handles just the ones that exist.
    for (const std::string& zone : skinZones)
        if (engine::Object* mesh = find(zone)) zones_.push_back({*mesh, zone});

    for (const WardrobePiece& piece : pieces) {
        engine::Object* mesh = find(piece.node);
        engine::Object* slot = piece.slot.Get();
        if (!mesh) continue;
        // Markers first, with the piece still hidden, so that nothing reacts before its slot dresses it.
        mesh->SetActive(false);
        switch (piece.kind) {
        case WearableKind::SkinItem:
            Mark<SkinItem>(*mesh, piece.numberID).itemType = piece.itemType;
            break;
        case WearableKind::SkinItemGameplay: {
            auto& m = Mark<SkinItemGameplay>(*mesh, piece.numberID);
            m.itemType = piece.itemType;
            InLevel(m, piece, *mesh);
            break;
        }
        case WearableKind::SkinMakeup:
            Mark<SkinMakeup>(*mesh, piece.numberID).makeUpType = piece.makeUpType;
            break;
        case WearableKind::SkinMakeupGameplay: {
            auto& m = Mark<SkinMakeupGameplay>(*mesh, piece.numberID);
            m.makeUpType = piece.makeUpType;
            InLevel(m, piece, *mesh);
            break;
        }
        case WearableKind::AccessoryItem:
            Mark<AccessoryItem>(*mesh, piece.numberID).accessoryType = piece.accessoryType;
            break;
        case WearableKind::AccessoryItemGameplay: {
            auto& m = Mark<AccessoryItemGameplay>(*mesh, piece.numberID);
            m.accessoryType = piece.accessoryType;
            m.fireMaterial = Overlaid(*mesh, fireOverlay);
            m.dirtyMaterial = Overlaid(*mesh, dirtyOverlay);
            break;
        }
        // MudOutFit has a mudType but no numberID, so it does not go through Mark.
        case WearableKind::MudOutFit:
            mesh->AddComponent<MudOutFit>().mudType = piece.mudType;
            break;
        }
        // Without a slot object the mesh keeps its parent, but it is still hidden and marked.
        if (slot) mesh->transform().SetParent(&slot->transform(), false);
        if (!piece.hides.empty()) covers_.push_back({*mesh, piece.hides});
    }
}

void WardrobeModel::LateUpdate() {
    // Worked example: top_0 hides skin_trunk. While top_0 is active, covered is true, so an active
    // skin_trunk is switched off; once top_0 is inactive, covered is false and skin_trunk comes
    // back.
    for (const Zone& zone : zones_) {
        engine::Object* skin = zone.object.Get();
        if (!skin) continue;
        bool covered = false;
        for (const Cover& cover : covers_) {
            const engine::Object* piece = cover.piece.Get();
            // ActiveSelf reads the piece's own switch, so a piece that is on covers its zones
            // whatever the state of its parents.
            if (!piece || !piece->ActiveSelf()) continue;
            for (const std::string& hidden : cover.hides)
                covered = covered || hidden == zone.name;
        }
        // Equal values mean the skin is in the wrong state: shown while covered, or hidden while
        // bare. SetActive is therefore called on a change and not on every frame.
        if (skin->ActiveSelf() == covered) skin->SetActive(!covered);
    }
}

} // namespace game
