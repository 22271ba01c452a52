/*
 * Drives the whole game the way a player would, by finding what a finger can reach, tapping it and
 * running frames in between. Targets is the centre of this: it joins the buttons with the pins and
 * ropes of the level and gives screen points that Tap takes. PlayLevel and PlayChallenge lead into
 * a level, and PlaySteps then plays a solution, looking targets up afresh for each touch. The game
 * is reached through its process-wide instances, which may be null before their screen exists, so
 * lookups test them first. Methods that return an optional string return nothing on success and
 * the reason on failure.
 */
#include "game_host.h"

#include "engine/app/application.h"
#include "engine/content/assets.h"
#include "engine/content/codec.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_controller.h"
#include "game/flow/start_up.h"
#include "game/screens/challenge/challenge_screens.h"
#include "game/screens/daily/popup_daily_reward.h"
#include "game/screens/events/popup_limited_event_notification.h"
#include "game/screens/popup_controller.h"
#include "game/state/data.h"
#include "platform/ads/house_ads.h"
#include "tamsel/core/data.h"
#include "tamsel/core/physics_step.h"
#include "tamsel/core/runtime.h"
#include "tamsel/tween/tween_manager.h"
#include "tamsel/ui/popup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

/// Level objects a finger acts on, by their tag, and the kind a target list gives them.
struct TouchKind {
    const char* tag;
    const char* kind;
};
// Targets drops colliders whose tag is not listed here, so a new kind of touchable object needs a
// row. PlaySteps also names the kinds "pin" and "rope" itself.
constexpr TouchKind kTouchKinds[] = {{"Pin", "pin"}, {"Rope", "rope"}};

/// How long `play` tries to reach a level, in seconds of game time, and how long it waits between taps.
constexpr float kPlayLimitSeconds = 60;
// Also the step by which PlayLevel counts its time: 60 s at 0.5 s a round makes at most 120
// rounds.
constexpr float kPlayTapPause = 0.5f;
/// How long `play` waits, once the level has started, for the screens over it to clear.
constexpr float kPlaySettleSeconds = 3;
/// Stages the challenge ladder shows in a row.
constexpr int kChallengeStagesARow = 3;
/// Buttons that lead into a level, then buttons that close what stands in the way, by name.
constexpr const char* kTowardPlay[] = {"Play", "Continue", "Next", "Claim", "Close", "Back", "Ok", "Later"};

// Names each open popup by its type, or by its object when it has none. Both Status and the
// 'popup' condition of Holds use these names, so they agree. The list is empty while there is no
// popup controller.
std::vector<std::string> ActivePopupNames() {
    std::vector<std::string> names;
    if (auto* popups = game::PopupController::Instance())
        for (game::Popup* popup : popups->ActivePopups())
            names.push_back(popup->Type() ? popup->Type()->Name() : popup->object().Name());
    return names;
}

} // namespace

// These systems keep state for the whole process, so a later host would otherwise start with what
// this one left behind.
GameHost::~GameHost() {
    Tamsel::UI::Popup::ResetForTests();
    Tamsel::VariableFrameRatePhysicsSystem::ResetForTests();
    Tamsel::Runtime::ResetForTests();
    Tamsel::Data::ResetForTests();
    Tamsel::TweenManager::ResetForTests();
    engine::Application::Reset();
}

// A camera counts as an interface camera when a root canvas draws through it. Among the others the
// first in order whose mask holds the object's layer wins: layer 5 is tested with bit 32.
engine::Camera* GameHost::WorldCameraFor(const engine::Object& o) {
    for (engine::Camera* camera : engine::Camera::AllInOrder()) {
        bool drawsInterface = false;
        for (engine::Canvas* canvas : engine::Canvas::Roots())
            drawsInterface |= canvas->camera.Get() == camera;
        if (!drawsInterface && (camera->cullingMask & (1u << o.Layer())) != 0) return camera;
    }
    return nullptr;
}

void GameHost::OpenFirstScreen() { game::StartUp::Begin(); }

std::optional<std::string> GameHost::StateName() {
    if (const auto* flow = game::GameManager::Instance()) return engine::EnumName(flow->gameState);
    return std::nullopt;
}

std::optional<std::string> GameHost::KindName() {
    const auto* levels = game::LevelController::Instance();
    if (!levels) return std::nullopt;
    bool built = false;
    // The callback's argument is not used; that it was called at all shows a level is built.
    // Without this test the kind would be reported before there is a level to have one.
    levels->WithCurrentLevel([&](const auto&) { built = true; });
    if (!built) return std::nullopt;
    return engine::EnumName(levels->TypeLevelCurrent());
}

// The answer goes into holds, while the returned string only reports an unknown kind. With no game
// manager yet, a state condition is simply false, so a caller can keep asking while the game
// loads.
std::optional<std::string> GameHost::Holds(const std::string& kind, const std::string& name, bool& holds) {
    if (kind == "popup") {
        const auto names = ActivePopupNames();
        holds = std::find(names.begin(), names.end(), name) != names.end();
        return std::nullopt;
    }
    if (kind == "state") {
        const auto state = StateName();
        holds = state && *state == name;
        return std::nullopt;
    }
    return "until takes 'state NAME' or 'popup NAME'";
}

std::vector<Target> GameHost::Targets() {
    // Buttons come first in the list, which matters to callers that take the first match.
    std::vector<Target> targets = ButtonTargets();
    const float width = static_cast<float>(engine::Display::PixelSize().x);
    const float height = static_cast<float>(engine::Display::PixelSize().y);
    for (engine::Collider2D* collider : engine::World::Main().FindObjectsOfType<engine::Collider2D>()) {
        const engine::Object& o = collider->object();
        const auto* touch = std::find_if(std::begin(kTouchKinds), std::end(kTouchKinds),
                                         [&](const TouchKind& k) { return o.CompareTag(k.tag); });
        if (touch == std::end(kTouchKinds) || !collider->IsActiveAndEnabled() || !collider->HasShape()) continue;
        // A pin's handle is a trigger grip beside its body; the body alone names the pin.
        if (collider->isTrigger && std::string_view(touch->kind) == "pin") continue;
        engine::Camera* camera = WorldCameraFor(o);
        if (!camera) continue;
        // The offset is in the collider's own space, so the object's position, turn and scale must
        // be applied before the camera projects it.
        const engine::vec3 centre = o.transform().TransformPoint(engine::vec3(collider->offset, 0));
        const engine::vec3 screen = camera->WorldToScreenPoint(centre);
        // Off the screen (a tall level's lower part) no finger reaches it.
        const bool onScreen = screen.x >= 0 && screen.x <= width && screen.y >= 0 && screen.y <= height;
        // A depth of zero or less lies behind the camera, where the projected x and y mean
        // nothing. A point covered by the interface is dropped too, since a touch there would land
        // on the interface.
        if (screen.z <= 0 || !onScreen || engine::EventSystem::IsOverInterface({screen.x, screen.y})) continue;
        const engine::Transform* parent = o.transform().Parent();
        // Screen points count y from the bottom and targets count it from the top: on a screen 960
        // high, a y of 200 becomes 760. The parent's name is kept so that PlaySteps can tell
        // equally named rope links apart.
        targets.push_back({o.Name(), touch->kind, std::round(screen.x), std::round(height - screen.y),
                           parent ? parent->object().Name() : std::string()});
    }
    return targets;
}

std::optional<std::string> GameHost::Status(std::string& json) {
    // The state and the kind start as null and stay so until the game can tell them, so a reader
    // finds the same keys at any time.
    nlohmann::json status = {{"state", nullptr},
                             {"kind", nullptr},
                             {"level", game::Data::CurrentLevel()},
                             {"coins", game::Data::CurrencyTotal()},
                             {"popups", ActivePopupNames()},
                             {"objects", engine::World::Main().ObjectCount()},
                             {"errors", engine::Log::ErrorCount()}};
    if (const auto state = StateName()) status["state"] = *state;
    if (const auto kind = KindName()) status["kind"] = *kind;
    json = status.dump();
    return std::nullopt;
}

// Each round first asks whether a level is being played, and if not taps the most promising button
// and lets half a second of game time pass.
std::optional<std::string> GameHost::PlayLevel() {
    constexpr int kPauseFrames = static_cast<int>(kPlayTapPause * kFramesPerSecond);
    for (float waited = 0; waited < kPlayLimitSeconds; waited += kPlayTapPause) {
        if (const auto state = StateName(); state && *state == "PlayingGame") {
            SettleIntoLevel();
            return std::nullopt;
        }
        const std::vector<Target> targets = ButtonTargets();
        const Target* chosen = nullptr;
        // The words are the outer loop, so their order decides and not that of the buttons: with
        // both "Close" and "Play" on screen, "Play" is tapped. A word may stand anywhere in a
        // button's name.
        for (const char* word : kTowardPlay) {
            for (const Target& t : targets)
                if (t.name.find(word) != std::string::npos) {
                    chosen = &t;
                    break;
                }
            if (chosen) break;
        }
        if (chosen)
            if (auto why = Tap(chosen->x, chosen->y)) return why;
        // Runs even when nothing was tapped, because loading screens and transitions only move on
        // with frames.
        RunFrames(kPauseFrames);
    }
    return "no level started within " + std::to_string(static_cast<int>(kPlayLimitSeconds)) + " s";
}

void GameHost::SettleIntoLevel() {
    // The curtain into a level still covers it for a moment; wait until a finger can reach the level itself.
    constexpr int kSettleFrames = static_cast<int>(kPlaySettleSeconds * kFramesPerSecond);
    // A feature's teaser, or the rating request, may open over the level; a player closes it to play on.
    for (int frame = 0; frame < kSettleFrames; ++frame) {
        const std::vector<Target> targets = Targets();
        // Anything but a button is a pin or a rope, so the level itself is within reach. If the
        // time runs out first the method just returns, and a later step that finds no target
        // reports it.
        if (std::any_of(targets.begin(), targets.end(), [](const Target& t) { return t.kind != "button"; })) return;
        const auto dismiss = std::find_if(targets.begin(), targets.end(),
                                          [](const Target& t) { return t.name == "NoThanks" || t.name == "Later"; });
        if (dismiss != targets.end()) Tap(dismiss->x, dismiss->y);
        RunFrames(1);
    }
}

void GameHost::CloseHomeOffers() {
    // Taps the first reachable button named exactly "Close". Tap returns a reason on failure, so
    // the negation turns success into true.
    const auto tapClose = [this] {
        for (const Target& t : Targets())
            if (t.kind == "button" && t.name == "Close") return !Tap(t.x, t.y);
        return false;
    };
    const auto seconds = [this](float s) { RunFrames(static_cast<int>(s * kFramesPerSecond)); };
    // Each try takes 1.7 s of game time, so ten tries end after about 17 s even if an ad stays
    // open. The wait comes before the tap to give the ad time to allow closing.
    for (int tries = 0; tries < 10 && platform::HouseAds::AnyFullScreen(); ++tries) {
        seconds(1.2f);
        tapClose();
        seconds(0.5f);
    }
    auto* popups = game::PopupController::Instance();
    const auto offered = [popups] {
        if (!popups) return false;
        for (game::Popup* p : popups->ActivePopups())
            if (p->GetComponent<game::PopupDailyReward>() || p->GetComponent<game::PopupLimitedEventNotification>())
                return true;
        return false;
    };
    // Two offers are looked for, the daily reward and the event notification, and each try closes
    // at most one. The pause lets the popup go before offered looks again.
    for (int tries = 0; tries < 2 && offered(); ++tries) {
        tapClose();
        seconds(0.6f);
    }
}

std::optional<std::string> GameHost::SolveLevel() {
    const game::LevelController* levels = game::LevelController::Instance();
    // A story level sits in one of four pointers, depending on its kind; with all of them null
    // there is nothing to solve.
    if (!levels || (!levels->currentLevel && !levels->currentLevelPuzzle && !levels->currentLevelLong &&
                    !levels->currentLevelSelect))
        return "no story level is being played";
    // The player's level number is first turned into that of its template, since solutions are
    // stored by template: template 12 is read from levels/level_12.solution.
    const int number = game::LevelController::TemplateNumber(game::Data::CurrentLevel(), game::LevelController::Game());
    const std::string path = "levels/level_" + std::to_string(number) + ".solution";
    if (!engine::Assets::Exists(path)) return "level " + std::to_string(number) + " stores no solution";
    std::vector<PlayStep> steps;
    if (auto why = ReadPlay(path, steps)) return why;
    return PlaySteps(steps);
}

// Stops at the first step that cannot be done and puts the step's place in the play file before
// the reason. Steps already played stay played.
std::optional<std::string> GameHost::PlaySteps(const std::vector<PlayStep>& steps,
                                               const std::function<void()>& eachFrame) {
    for (const PlayStep& step : steps) {
        if (step.kind == PlayStep::Kind::Wait) {
            const int frames = static_cast<int>(std::lround(step.seconds * kFramesPerSecond));
            // Without a callback the whole wait runs in one call. With one it runs frame by frame,
            // and wait steps are the only place where the callback is called.
            if (!eachFrame) {
                RunFrames(frames);
                continue;
            }
            for (int frame = 0; frame < frames; ++frame) {
                RunFrames(1);
                eachFrame();
            }
            continue;
        }
        // A pull touches a pin or cuts a rope; a tap presses a button.
        const bool pull = step.kind == PlayStep::Kind::Pull;
        // Looked up anew for each touch, because earlier steps move pins, cut ropes and open
        // screens, and old points would miss.
        const std::vector<Target> targets = Targets();
        // "Rope/N3" names a link of one rope where several have an N3.
        const auto slash = step.name.find('/');
        // "Rope/N3" gives the parent "Rope" and the name "N3". Without a slash the parent is empty
        // and any parent will do.
        const std::string name = slash == std::string::npos ? step.name : step.name.substr(slash + 1);
        const std::string parent = slash == std::string::npos ? std::string() : step.name.substr(0, slash);
        // "Continue|Claim" taps whichever of those buttons the screen shows, first named first.
        auto target = targets.end();
        // For "Continue|Claim" the first pass takes characters 0 to 7, "Continue", and sets from
        // to 9. The second finds no bar, takes "Claim" up to the end at 14 and sets from to 15,
        // which ends the loop. A match ends it sooner.
        for (std::size_t from = 0; target == targets.end() && from <= name.size();) {
            const std::size_t bar = std::min(name.find('|', from), name.size());
            const std::string choice = name.substr(from, bar - from);
            target = std::find_if(targets.begin(), targets.end(), [&](const Target& t) {
                return t.name == choice && (parent.empty() || t.parent == parent) &&
                       (pull ? t.kind == "pin" || t.kind == "rope" : t.kind == "button");
            });
            from = bar + 1;
        }
        if (target == targets.end())
            return step.where + ": no " + (pull ? "pin" : "button") + " '" + step.name + "' can be reached";
        if (auto why = Tap(target->x, target->y)) return step.where + ": " + *why;
    }
    return std::nullopt;
}

bool GameHost::TapTarget(const std::string& kind, const std::string& name) {
    for (const Target& t : Targets())
        if (t.kind == kind && t.name == name) return !Tap(t.x, t.y);
    return false;
}

std::optional<std::string> GameHost::PlayChallenge() {
    const auto seconds = [this](float s) { RunFrames(static_cast<int>(s * kFramesPerSecond)); };
    constexpr int kTries = 20;
    int tries = 0;
    // The challenge button is tried first in every round; only when it is out of reach is a
    // "Close" tapped to clear what covers it. Twenty rounds with half a second each make about 10
    // s of pauses.
    for (; tries < kTries && !TapTarget("button", "Challenge"); ++tries) {
        TapTarget("button", "Close");
        seconds(0.5f);
    }
    if (tries == kTries) return "home shows no challenge button";
    seconds(1);
    auto* popups = game::PopupController::Instance();
    // The popup is asked for by type, so a tap that landed but opened no ladder is reported here,
    // not later as a missing play button.
    auto* ladder = popups ? popups->Get<game::PopupChallenge>() : nullptr;
    if (!ladder) return "the challenge button opened no ladder";
    // The playable stage's row scrolled into view, as a finger would.
    auto* scroll = ladder->object().GetComponentInChildren<engine::ScrollRect>();
    const int rows = static_cast<int>(ladder->contentTransform->Children().size());
    // Stages count from 1 and three share a row, so stages 1 to 3 give row 0 and stage 7 gives (7
    // - 1) / 3 = 2.
    const int row = (game::Data::CurrentChallengeLipstickLevel() - 1) / kChallengeStagesARow;
    if (scroll && rows > 1) scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(row) / (rows - 2));
    seconds(0.5f);
    if (!TapTarget("button", "Play")) return "the ladder shows no play button for its stage";
    seconds(1);
    // A tap that lands does not prove the stage began, so the state is checked after a second of
    // frames.
    if (const auto state = StateName(); !state || *state != "PlayingGame") return "the stage did not start";
    return std::nullopt;
}

} // namespace playtest
