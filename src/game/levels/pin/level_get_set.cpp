/*
 * Rebuilds a pin level's elements from parallel lists of template paths, placements and
 * per-element settings. StartSetLevelOnPlay leads to SetInformationPrefabs, which asks each group
 * in turn to clear its root, instantiate its templates there and keep handles to the built
 * components in listT. Two of the groups extend that step: they run the shared build first, then
 * write their extra settings into what it built. Everything is matched by index, so entry i of
 * each list speaks of the same element.
 */
#include "game/levels/pin/level_get_set.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/elements/gifts/element_gift.h"
#include "game/elements/gifts/process_out_put.h"
#include "game/elements/packs/pack_element_controller.h"
#include "game/feedback/scene_utilities.h"

#include <algorithm>

namespace game {

namespace {
/// A field of the generic group, named through the concrete group so that the registry sees it as its own.
template <class G, class M, class B> M G::*Own(M B::*member) { return static_cast<M G::*>(member); }

// listT is not registered, because SetInfor fills it at run time.
template <class G> void DescribeGroup(engine::Type<G>& type) {
    type.Field("listPrefabElement", Own<G>(&G::listPrefabElement))
        .Field("listPos", Own<G>(&G::listPos))
        .Field("groupPackElement", Own<G>(&G::groupPackElement))
        .Field("IsGetSetLevel", Own<G>(&G::IsGetSetLevel));
}
} // namespace

// Leaves listT as it is, so after a bare clear the list keeps its old length; readers must test
// each handle.
template <class T> void LevelElementInforGroup<T>::ClearPrefabs() {
    if (engine::Transform* root = groupPackElement.Get(); root && IsGetSetLevel) Utility::Clear(*root);
}

template <class T> void LevelElementInforGroup<T>::SetInfor() {
    engine::Transform* root = groupPackElement.Get();
    if (!root || !IsGetSetLevel) return;
    // Must come before the loop: the new elements go under the same root and would be cleared with
    // the old ones. It also lets a second call replace the elements instead of doubling them.
    ClearPrefabs();
    listT.clear();
    // A layout whose lists differ in length builds only the placements that have a template.
    const std::size_t count = std::min(listPos.size(), listPrefabElement.size());
    for (std::size_t i = 0; i < count; ++i) {
        const TransformElement& at = listPos[i];
        engine::Object& built = engine::Instantiate(std::string_view(listPrefabElement[i]), root);
        // The object already hangs under the root here, so a world position holds whatever the
        // root's own offset, while the local scale still combines with the root's scale.
        built.transform().SetPosition(at.Position);
        built.transform().SetEulerAngles(at.Rotation);
        built.transform().SetLocalScale(at.Scale);
        // Added even when the built object has no T, so that index i here stays the index of
        // listPos[i].
        listT.emplace_back(built.GetComponent<T>());
    }
}

// The member bodies live in this source file, so a group over a new T needs its own line here or
// it will not link.
template struct LevelElementInforGroup<PackElementController>;
template struct LevelElementInforGroup<ElementGift>;
template struct LevelElementInforGroup<ProcessOutPut>;

void LevelElementInforGroupElement::Describe(engine::Type<LevelElementInforGroupElement>& type) {
    DescribeGroup(type);
    type.Field("listMultiTargetName", &LevelElementInforGroupElement::listMultiTargetName)
        .Field("listTypeFrictionElement", &LevelElementInforGroupElement::listTypeFrictionElement);
}
ENGINE_TYPE(LevelElementInforGroupElement)

void LevelElementInforGroupElement::SetInfor() {
    // The qualified name calls the shared build directly; a plain SetInfor() would call this
    // override again without end.
    LevelElementInforGroup::SetInfor();
    for (std::size_t i = 0; i < listT.size(); ++i) {
        PackElementController* pack = listT[i].Get();
        if (!pack) continue;
        // A short settings list is allowed: with 4 packs and 2 names, packs 2 and 3 keep the value
        // their template gave them.
        if (i < listMultiTargetName.size()) pack->multiTargetName = listMultiTargetName[i];
        if (i < listTypeFrictionElement.size()) pack->typeFrictionElement = listTypeFrictionElement[i];
    }
}

void LevelElementInforGroupElementGift::Describe(engine::Type<LevelElementInforGroupElementGift>& type) {
    DescribeGroup(type);
}
ENGINE_TYPE(LevelElementInforGroupElementGift)

void LevelElementInforGroupProcessOutPut::Describe(engine::Type<LevelElementInforGroupProcessOutPut>& type) {
    DescribeGroup(type);
    type.Field("listOffsetBoxCollider", &LevelElementInforGroupProcessOutPut::listOffsetBoxCollider)
        .Field("listSizeBoxCollider", &LevelElementInforGroupProcessOutPut::listSizeBoxCollider);
}
ENGINE_TYPE(LevelElementInforGroupProcessOutPut)

void LevelElementInforGroupProcessOutPut::SetInfor() {
    LevelElementInforGroup::SetInfor();
    for (std::size_t i = 0; i < listT.size(); ++i) {
        ProcessOutPut* zone = listT[i].Get();
        engine::BoxCollider2D* box = zone ? zone->Box() : nullptr;
        // A zone without a box is skipped, but i still advances, so later zones keep their own
        // offset and size.
        if (!box) continue;
        if (i < listOffsetBoxCollider.size()) box->SetOffset(listOffsetBoxCollider[i]);
        if (i < listSizeBoxCollider.size()) box->SetSize(listSizeBoxCollider[i]);
    }
}

void LevelGetSet::Describe(engine::Type<LevelGetSet>& type) {
    type.Field("isGetSetLevel", &LevelGetSet::isGetSetLevel)
        .Field("packElement", &LevelGetSet::packElement)
        .Field("packProcessOut", &LevelGetSet::packProcessOut)
        .Field("packElementGift", &LevelGetSet::packElementGift);
}
ENGINE_TYPE(LevelGetSet)

void LevelGetSet::StartSetLevelOnPlay() {
    engine::Log::Info("come here when start to instantiate data level");
    // The component's own isGetSetLevel is not tested here; each group's IsGetSetLevel decides
    // whether that group builds.
    SetInformationPrefabs();
}

void LevelGetSet::SetInformationPrefabs() {
    packElement.SetInfor();
    packProcessOut.SetInfor();
    packElementGift.SetInfor();
    // HasInforLevel() reads false after a build and true after ClearPrefabs, even if every group
    // sat the call out.
    hasInforLevel = false;
}

void LevelGetSet::ClearPrefabs() {
    packElement.ClearPrefabs();
    packProcessOut.ClearPrefabs();
    packElementGift.ClearPrefabs();
    hasInforLevel = true;
}

} // namespace game
