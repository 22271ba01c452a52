/*
 * Draws one named picture behind a level and keeps it large enough to fill the view. Waking looks
 * the name up in the shared list, stores the picture's proportions and gives it a first size from
 * `height`. From then on each late update measures what the level's camera sees and sizes the
 * picture again through Fit.
 */
#include "game/flow/level_backdrop.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/state/background_config.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

void LevelBackdrop::Describe(engine::Type<LevelBackdrop>& type) {
    type.Field("backgroundName", &LevelBackdrop::backgroundName)
        .Field("imgBg", &LevelBackdrop::imgBg)
        .Field("height", &LevelBackdrop::height)
        .Field("coverMargin", &LevelBackdrop::coverMargin);
}
ENGINE_TYPE(LevelBackdrop)

std::shared_ptr<const BackgroundConfig> LevelBackdrop::Backdrops() {
    auto config = engine::Assets::Load<BackgroundConfig>(kConfigPath);
    // Loading the list loads every picture it names, each asked of the decoders; only one shows at a time, and
    // sent all ahead each pushed the one before off the device. Each waits for its level to ask for it
    // (LevelController::FirstPictures).
    static std::weak_ptr<const BackgroundConfig> told;
    // The weak pointer marks which list has been told without keeping it loaded. A list loaded
    // afresh is a different object, so it is told again.
    if (told.lock() != config) {
        engine::Texture::DecodeWhenAsked(config->Pictures());
        told = config;
    }
    return config;
}

void LevelBackdrop::Awake() { SetupBackground(backgroundName); }

void LevelBackdrop::SetupBackground(BackgroundName name) {
    engine::SpriteRenderer* image = imgBg.Get();
    if (!image) return;
    std::shared_ptr<engine::Sprite> picture = Backdrops()->GetImageBGbyName(name);
    if (!picture) return;
    const engine::vec2 own = picture->WorldSize();
    // Fit divides by both sides, so a picture without a size leaves the earlier proportions in
    // place.
    if (own.x > 0 && own.y > 0) ownSize_ = own;
    image->sprite = std::move(picture);
    image->drawMode = engine::SpriteDrawMode::Sliced;
    // A wanted width of 0 lets the height alone decide until a camera is found.
    Fit(height, 0);
}

std::shared_ptr<engine::Texture> LevelBackdrop::Picture() const {
    const std::shared_ptr<engine::Sprite> picture = Backdrops()->GetImageBGbyName(backgroundName);
    return picture ? picture->GetTexture() : nullptr;
}

void LevelBackdrop::LateUpdate() {
    engine::SpriteRenderer* image = imgBg.Get();
    if (!image) return;
    // The camera the backdrop rides with, else the level's own.
    const engine::Camera* camera = image->object().GetComponentInParent<engine::Camera>();
    if (!camera) camera = object().GetComponentInChildren<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->Aspect();
    float viewHeight = 2 * camera->orthographicSize;
    if (camera->projection == engine::Projection::Perspective) {
        const float distance = image->transform().Position().z - camera->transform().Position().z;
        // The height seen at a distance d is 2 * d * tan(fov / 2): 60 degrees at 10 units gives
        // about 11.5. A picture level with the camera or behind it counts as distance 0.
        viewHeight = 2 * std::max(distance, 0.0f) * std::tan(glm::radians(camera->fieldOfView) / 2);
    }
    Fit(viewHeight * coverMargin, viewHeight * aspect * coverMargin);
}

void LevelBackdrop::Fit(float wantedHeight, float wantedWidth) {
    engine::SpriteRenderer* image = imgBg.Get();
    if (!image) return;
    // The larger of the two heights covers both directions. A 15 by 10 picture wanted 10.8 high
    // and 21.6 wide needs 14.4 of height for its width, so it is drawn 21.6 by 14.4.
    const float byWidth = wantedWidth * ownSize_.y / ownSize_.x;
    const float drawnHeight = std::max(wantedHeight, byWidth);
    image->size = {drawnHeight * ownSize_.x / ownSize_.y, drawnHeight};
}

} // namespace game
