#pragma once
/// The painted picture behind a pin, long, dating or story-choice level. The level's base template carries it
/// and its sprite; the level file only names the picture (`LevelBackdrop: {backgroundName: City5}`). It sits
/// behind every solid, takes no touch and has no collider.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <memory>

namespace engine {
class SpriteRenderer;
class Texture;
template <class T> class Type;
} // namespace engine

namespace game {

struct BackgroundConfig;

class LevelBackdrop final : public engine::Component {
public:
    static constexpr std::string_view kConfigPath = "catalogs/background_config.yaml";

    BackgroundName backgroundName = BackgroundName::SalonBathroom1;
    engine::Handle<engine::SpriteRenderer> imgBg;
    /// World height the picture is drawn at while no camera of the level sees it; with one, the picture is
    /// sized to cover that camera's whole view (and `coverMargin` more, for shakes), in its own proportions.
    float height = 40.0f;
    float coverMargin = 1.08f;

    static void Describe(engine::Type<LevelBackdrop>& type);
    /// The list of every backdrop, its pictures decoded only as their levels ask for them.
    [[nodiscard]] static std::shared_ptr<const BackgroundConfig> Backdrops();

    void Awake() override;
    void LateUpdate() override;
    /// Shows the picture listed for that name in the background list.
    void SetupBackground(BackgroundName name);
    /// The picture it will show: asked of the decoders while its level waits switched off to be played (left to
    /// the level's first frame, decoding it there held that frame up by 23 to 35 ms). Null without one.
    [[nodiscard]] std::shared_ptr<engine::Texture> Picture() const;

private:
    void Fit(float wantedHeight, float wantedWidth);
    engine::vec2 ownSize_{1, 1};
};

} // namespace game
