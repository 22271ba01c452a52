#pragma once
/// The countable round elements of a Multi pin level. A gold gem is counted by the gem holders only in its own
/// colour: a gray gem counts for nothing until it touches a gem in colour, and a gray gem that reaches a holder
/// is lost. A snowball turns into the water or lava that touches it, and melts, uncounted, in a holder.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/elements/substances/circle_object.h"

#include <memory>

namespace engine {
class Object;
class Renderer;
struct Material;
} // namespace engine

namespace game {

enum class GrayState { Normal = 0, Gray = 1 };

class MergeElementGray : public Element {
public:
    game::GrayState grayState = game::GrayState::Normal;
    /// The gem's look: a mesh takes the material, a flat picture its colour.
    engine::Handle<engine::Renderer> meshRenderer;
    std::shared_ptr<engine::Material> matNormal;
    std::shared_ptr<engine::Material> matGray;
    bool isShowLightMix = false;

    static void Describe(engine::Type<MergeElementGray>& type);

    [[nodiscard]] game::GrayState GrayState() const { return grayState; }
    void SetGrayState(game::GrayState state);
    /// The merge sparkle, once per gem.
    void OnLightMix(engine::vec3 position, float scale);
};

class Gold final : public MergeElementGray, public IBombed, public ILavaCollision, public ILaserTrigger {
public:
    static void Describe(engine::Type<Gold>& type);

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    bool EnableChangeToPhysic3D() override { return true; }
    void ForceBombCompleted() override;
    void CollisionLavaSeed2D(LavaSeed2D& lava) override;
    void ExecuteLaserTrigger() override;

private:
    void SwitchOff();
    engine::Tween _sequence;
    engine::Tween _sequence2;
};

} // namespace game
