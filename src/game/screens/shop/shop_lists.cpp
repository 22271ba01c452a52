/*
 * Empties a list's parent, shows a sprite at its own size and turns a preview model back to zero
 * rotation; a handle with nothing behind it makes the last two do nothing.
 */
#include "game/screens/shop/shop_lists.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"

namespace game {

void DestroyChildren(engine::Transform& parent) {
    // Counting down keeps the lower indices valid while children disappear.
    for (std::size_t i = parent.ChildCount(); i-- > 0;)
        parent.Child(i).object().DestroyImmediate();
}

void ShowIcon(const engine::Handle<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* i = image.Get();
    if (!i) return;
    i->sprite = sprite;
    i->SetNativeSize();
}

void ResetRotation(const engine::Handle<engine::Object>& model) {
    if (engine::Object* m = model.Get()) m->transform().SetLocalEulerAngles({0, 0, 0});
}

} // namespace game
