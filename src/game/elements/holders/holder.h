#pragma once
/// The container of a Multi pin level. What reaches it is counted once each; the count drives its label, a bad
/// holder loses the level once too much has reached it, and every count asks the level to judge. A holder breaks
/// when the wrong thing reaches it, and a broken holder loses the level.
#include "engine/core/handle.h"
#include "game/elements/element_level.h"

#include <functional>

namespace engine {
class Collider2D;
}

namespace game {

class CountMultiTarget;
class Level;

class Holder : public ElementLevel {
public:
    /// A bad holder loses the level when more than this percentage of its target has reached it.
    int percentLose = 30;
    TypeHolder typeHolder = TypeHolder::Good;
    StateHolder stateHolder = StateHolder::Normal;
    int countMultiElement = 0;
    /// Idle seconds since the last count or pull.
    float timeLose = 0;
    /// The idle timer is armed: no pull pin is left.
    bool isCheck = false;
    engine::Handle<CountMultiTarget> countMultiTarget;
    engine::Handle<Level> currentLevel;

    static void Describe(engine::Type<Holder>& type);

    /// Counts one element while the game is playing; `actionCompleted` runs after the count.
    void TriggerMultiElement(const std::function<void()>& actionCompleted);
    void ResetTime() { timeLose = 0; }
    void CheckTimeLose() { isCheck = true; }
    virtual void SetupState(StateHolder state, bool isActiveAfterBroken);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    /// The running level's goal is Multi; kinds ignore what they count in any other level.
    [[nodiscard]] bool IsMultiLevel() const;
    /// Lava broke the holder: it bursts, and the first lava rings out twice.
    void BreakByLava(bool isActiveAfterBroken);
    /// The gem holders' rule for what falls in: a coloured gem not yet counted is counted, a bomb goes off.
    /// With `countedLayer` set, a gem about to be counted moves to that layer first.
    void TakeGemOrBomb(engine::Collider2D& other, int countedLayer = -1);
    /// The gem holders' break: unless the level is won, it bursts when it does not stay, and the level is lost.
    void BreakGemHolder(bool isActiveAfterBroken);

private:
    bool callLavaMeltOneTime = false;
};

} // namespace game
