#pragma once
/// The base of every pin-level element: the id of the kind it was made from, and whether it still takes part in
/// play. An element that leaves play (delivered, eaten, burnt, expired) is switched Off, never destroyed, and
/// never comes back On; the level's goal rules skip Off elements.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/state/types.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
template <class T> class Type;
} // namespace engine

namespace game {

class Level;
enum class VisualEffectType : std::int32_t;

class ElementLevel : public engine::Component {
public:
    /// Equal ids mean two elements were made from the same template; the level layouts match on it.
    std::string id;
    game::StateInLevel stateInLevel = game::StateInLevel::On;

    static void Describe(engine::Type<ElementLevel>& type);

    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] game::StateInLevel StateInLevel() const { return stateInLevel; }
    [[nodiscard]] bool IsOn() const { return stateInLevel == game::StateInLevel::On; }

    /// Takes the element out of play.
    virtual void OffFunction() { stateInLevel = game::StateInLevel::Off; }
};

/// The running pin level, if any.
Level* CurrentPinLevel();
/// The root of whichever level runs now (pin, puzzle or long), for effects and spawned elements.
engine::Transform* CurrentLevelRoot();
/// Plays a pooled effect at a world position under the running level, back in the pool after `seconds`.
void SpawnEffectInLevel(VisualEffectType type, engine::vec3 position, float seconds);

/// The layers and tags the elements and the level content share.
namespace element_layers {
inline constexpr int kCharacter = 8;
inline constexpr int kStone = 9;
inline constexpr int kDeath = 10;
inline constexpr int kGemFire = 11;
} // namespace element_layers

namespace element_tags {
inline constexpr const char* kSmallRock = "SmallRock";
inline constexpr const char* kHolder = "Holder";
inline constexpr const char* kWaterDirty = "WaterDirty";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMakeupElement = "MakeupElement";
} // namespace element_tags

} // namespace game
