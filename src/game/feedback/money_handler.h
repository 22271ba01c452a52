#pragma once
/// The coin counter of the game screen. When the balance changes while coins fly, a gain flies a handful of
/// coins from where the payout happened to the counter's icon, raising the shown number as each lands, and a
/// spend counts the shown number down in steps. It opens the coin bar for the flight when it is closed, and
/// closes it again once the last coin of a gain has landed.
///
///     MoneyHandler::Instance()->SetFrom(claimButton.Position());   // before paying out
///     Data::SetCurrencyTotal(Data::CurrencyTotal() + 300);
#include "engine/animation/ease.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "game/state/singleton.h"

#include <optional>
#include <vector>

namespace engine {
template <class T> class Type;
class Text;
} // namespace engine

namespace game {

class Popup;

class MoneyHandler final : public Singleton<MoneyHandler> {
public:
    /// Coins a flight flies, and steps a count-down takes.
    int numberCoin = 10;
    /// Milliseconds, exclusive: the most a coin or step waits after the one before.
    int delay = 60;
    float durationNear = 0.35f;
    float durationTarget = 0.6f;
    engine::Ease easeNear = engine::Ease::OutQuad;
    engine::Ease easeTarget = engine::Ease::InQuad;
    float scale = 1.0f;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::Object> coinPrefab;
    engine::Handle<engine::Text> currencyAmountText;
    engine::Handle<Popup> popupUI;

    static void Describe(engine::Type<MoneyHandler>& type);

    void OnMoneyChanged(int change);
    /// The next coins start here, in the world, until the first of them lands.
    void SetFrom(engine::vec3 position) { from = position; }
    void SetNumberCoin(int number) { numberCoin = number; }
    /// A gain flight for the amount, leaving the coin bar as it is.
    void IncreaseMoney(int amount);
    /// Shows the saved balance, unless coins are in flight.
    void ResetCache();

    /// The number the counter shows.
    [[nodiscard]] int Shown() const { return _moneyCache; }
    [[nodiscard]] bool IsRaisingCoin() const { return _isRaisingCoin; }

    void Start() override;
    void OnEnable() override;

    /// Radius, in world units, of the spread the coins burst to before they fly to the icon.
    static constexpr float kSpreadRadius = 1.5f;

private:
    engine::Routine RaiseCoin(int change);
    engine::Routine CountDown(int change);
    engine::Routine WaitBeforeNext();
    void Land(engine::Object& coin, int amount);
    void ShowAmount();

    std::optional<engine::vec3> from;
    int _moneyCache = 0;
    bool _popupCache = false;
    bool _isRaisingCoin = false;
    std::vector<engine::Handle<engine::Object>> _coinsCache;
};

} // namespace game
