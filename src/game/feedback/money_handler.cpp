/*
 * Turns each change of the balance into movement of the shown number. The change event reaches
 * OnMoneyChanged, which starts a routine: a loss counts down in place, anything else spawns coins
 * whose landings add their shares. Both split the change the same way and wait a random moment
 * before each step. The shown number is a separate copy of the balance, and the list of coins in
 * flight decides when a gain is over and the copy may be reloaded.
 */
#include "game/feedback/money_handler.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/screens/popup.h"
#include "game/state/data.h"
#include "game/state/observer.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>

namespace game {

ENGINE_TYPE(MoneyHandler)

namespace {

/// The change split over the steps: each step moves by the truncated share and the last also takes what the
/// division left over, so that the counter ends exactly on the change.
struct Steps {
    int step = 0;
    int remainder = 0;
    // A count of zero or less gives zero shares instead of a division by zero.
    Steps(int change, int count)
        : step(count > 0 ? change / count : 0), remainder(count > 0 ? change - step * count : 0) {}
    // For 304 over 10 steps, nine give 30 and the last 34. For -25 the division truncates towards
    // zero: nine give -2 and the last -7, which again sums to -25.
    [[nodiscard]] int Amount(int index, int count) const { return index == count - 1 ? step + remainder : step; }
};

} // namespace

void MoneyHandler::Describe(engine::Type<MoneyHandler>& type) {
    type.Field("numberCoin", &MoneyHandler::numberCoin)
        .Field("delay", &MoneyHandler::delay)
        .Field("durationNear", &MoneyHandler::durationNear)
        .Field("durationTarget", &MoneyHandler::durationTarget)
        .Field("easeNear", &MoneyHandler::easeNear)
        .Field("easeTarget", &MoneyHandler::easeTarget)
        .Field("scale", &MoneyHandler::scale)
        .Field("target", &MoneyHandler::target)
        .Field("coinPrefab", &MoneyHandler::coinPrefab)
        .Field("currencyAmountText", &MoneyHandler::currencyAmountText)
        .Field("popupUI", &MoneyHandler::popupUI);
}

void MoneyHandler::Start() { Observer::MoneyChangedOneParam.Subscribe(this, &MoneyHandler::OnMoneyChanged); }

// The balance raises its change before it stores the new total, so a reset run by opening the coin bar shows
// the total from before the change, and the flight then moves it by the change.
void MoneyHandler::OnEnable() { ResetCache(); }

void MoneyHandler::ResetCache() {
    // The saved balance may already hold the gain in flight; loading it now would count the coins
    // still to land twice.
    if (_isRaisingCoin) return;
    _moneyCache = Data::CurrencyTotal();
    ShowAmount();
}

void MoneyHandler::ShowAmount() {
    if (engine::Text* text = currencyAmountText.Get()) text->SetText(fmt::format("{0}", _moneyCache));
}

void MoneyHandler::OnMoneyChanged(int change) {
    // Remembers that the bar was opened from here, so that Land does not close one that was
    // already open.
    if (Popup* popup = popupUI.Get(); popup && !popup->IsActiveAndEnabled()) {
        _popupCache = true;
        popup->Show();
    }
    // A change of zero takes the gain path too, with coins worth 0.
    if (change < 0)
        StartRoutine(CountDown(change));
    else
        IncreaseMoney(change);
}

void MoneyHandler::IncreaseMoney(int amount) { StartRoutine(RaiseCoin(amount)); }

engine::Routine MoneyHandler::WaitBeforeNext() {
    // With a delay of 60 this gives 0 to 59 ms.
    const int milliseconds = engine::Random::Main().Range(0, delay);
    co_await engine::Seconds(static_cast<float>(milliseconds) / 1000.0f);
}

engine::Routine MoneyHandler::RaiseCoin(int change) {
    _isRaisingCoin = true;
    const Steps steps(change, numberCoin);
    if (SoundController* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Coin_Move);
    // Copied because SetNumberCoin may run while the routine waits; the loop must keep to the
    // count the shares were made for.
    const int count = numberCoin;
    const engine::Object* prefab = coinPrefab.Get();
    for (int i = 0; i < count && prefab; ++i) {
        co_await WaitBeforeNext();
        engine::Object& coin = engine::Pool::Spawn(*prefab, &transform());
        coin.transform().SetLocalScale(engine::vec3(scale));
        _coinsCache.emplace_back(&coin);
        const engine::vec3 start = from.value_or(transform().Position());
        coin.transform().SetPosition(start);
        const engine::vec2 spread = engine::Random::Main().InsideUnitCircle() * kSpreadRadius;
        const engine::vec3 near = start + engine::vec3(spread, 0.0f);
        const int amount = steps.Amount(i, count);
        // The tweens finish after this routine has moved on, so their callbacks hold a handle and
        // look the coin up again instead of trusting a reference.
        engine::Handle<engine::Object> flying(&coin);
        Tweens().Move(coin.transform(), near, durationNear).SetEase(easeNear).OnComplete([this, flying, amount] {
            engine::Object* c = flying.Get();
            if (!c) return;
            const engine::vec3 icon = target ? target->Position() : transform().Position();
            Tweens().Move(c->transform(), icon, durationTarget).SetEase(easeTarget).OnComplete([this, flying, amount] {
                if (engine::Object* landed = flying.Get()) Land(*landed, amount);
            });
        });
    }
    // Without a coin of its own this call has no landing to lower the flag, so it is set here; it
    // stays up if an earlier flight still has coins in the list.
    if (count <= 0 || !prefab) _isRaisingCoin = !_coinsCache.empty();
}

void MoneyHandler::Land(engine::Object& coin, int amount) {
    engine::Pool::Despawn(coin);
    _moneyCache += amount;
    ShowAmount();
    from.reset();
    std::erase_if(_coinsCache, [&](const engine::Handle<engine::Object>& c) { return c.Get() == &coin; });
    if (!_coinsCache.empty()) return;
    _isRaisingCoin = false;
    if (_popupCache) {
        if (Popup* popup = popupUI.Get()) popup->Hide();
        _popupCache = false;
    }
}

engine::Routine MoneyHandler::CountDown(int change) {
    const Steps steps(change, numberCoin);
    const int count = numberCoin;
    for (int i = 0; i < count; ++i) {
        co_await WaitBeforeNext();
        // Clamped so that the counter does not go below zero: from 5 with steps of -10 it shows 0,
        // and the break skips the remaining steps.
        _moneyCache = std::max(0, _moneyCache + steps.Amount(i, count));
        ShowAmount();
        if (_moneyCache == 0) break;
    }
}

} // namespace game
