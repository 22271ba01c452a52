#include "game/flow/level_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/flow/level_backdrop.h"
#include "game/levels/challenge/level_challenge.h"
#include "game/levels/long/level_long.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/levels/story/level_select.h"
#include "game/screens/popup.h"
#include "game/state/config_controller.h"
#include "game/state/data.h"
#include "game/state/game_config.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace game {

void LevelController::Describe(engine::Type<LevelController>& type) {
    type.Field("templatePath", &LevelController::templatePath);
}
ENGINE_TYPE(LevelController)

const GameConfig& LevelController::Game() {
    if (const GameConfig* game = ConfigController::Game()) return *game;
    static const GameConfig defaults;
    return defaults;
}

void LevelController::PrepareLevel() { GenerateLevel(Data::CurrentLevel()); }

void LevelController::ReadLevelAhead() const { (void)LoadTemplate(TemplateNumber(Data::CurrentLevel(), Game())); }

namespace {

/// A fixed scramble of the level number, so that a random loop plays the same template for one number
/// every time it is built: a replay or a restart after a crash plays what the player saw.
int Scramble(int n) {
    auto x = static_cast<std::uint32_t>(n);
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<int>(x & 0x7fffffffU);
}

} // namespace

int LevelController::TemplateNumber(int indexLevel, const GameConfig& game) {
    // Tuning outside 1..maxLevel would ask for template 0 or divide by zero; keep the loop inside the range.
    const int maxLevel = std::max(1, game.maxLevel);
    const int startLoop = std::clamp(game.startLoopLevel, 1, maxLevel);
    const int n = std::max(1, indexLevel);
    if (n <= maxLevel) return n;
    const int span = maxLevel - startLoop + 1;
    if (game.levelLoopType == LevelLoopType::RandomLoop) return startLoop + Scramble(n) % span;
    return startLoop + (n - startLoop) % span;
}

std::string LevelController::TemplateFile(int templateNumber) const {
    std::string file = templatePath;
    if (auto at = file.find("{0}"); at != std::string::npos) file.replace(at, 3, std::to_string(templateNumber));
    return file;
}

engine::Object* LevelController::LoadTemplate(int templateNumber) const {
    const std::string file = TemplateFile(templateNumber);
    if (!engine::Assets::Exists(file)) return nullptr;
    return &engine::Templates::Load(file);
}

Level* LevelController::GetLevelByIndex(int templateNumber) const {
    engine::Object* t = LoadTemplate(templateNumber);
    return t ? t->GetComponent<Level>() : nullptr;
}
LevelPuzzle* LevelController::GetLevelPuzzleByIndex(int templateNumber) const {
    engine::Object* t = LoadTemplate(templateNumber);
    return t ? t->GetComponent<LevelPuzzle>() : nullptr;
}
LevelSelect* LevelController::GetLevelSelectByIndex(int templateNumber) const {
    engine::Object* t = LoadTemplate(templateNumber);
    return t ? t->GetComponent<LevelSelect>() : nullptr;
}
LevelLong* LevelController::GetLevelLongByIndex(int templateNumber) const {
    engine::Object* t = LoadTemplate(templateNumber);
    return t ? t->GetComponent<LevelLong>() : nullptr;
}

namespace {

/// How long after a level is built the memory of the one before is given back.
constexpr float kGiveBackSeconds = 1.5f;

/// Copies the level component's object and switches the copy off at once; answers the copy's component.
template <class T> T* Build(const T& original) {
    T& copy = engine::Instantiate(original);
    copy.object().SetActive(false);
    return &copy;
}

} // namespace

void LevelController::GenerateLevel(int indexLevel) {
    DestroyAllLevel();
    const GameConfig& game = Game();
    const int t = TemplateNumber(indexLevel, game);
    // A level's template is wanted again only to restart that level: the one it replaces is let go, with what
    // only it holds.
    if (realIndexLevel != 0 && realIndexLevel != t) engine::Templates::Release(TemplateFile(realIndexLevel));
    realIndexLevel = t;
    // What the level before held lies free in the allocator's heaps: it goes back to the system once this level
    // has opened, not while it opens.
    Timers().After(kGiveBackSeconds, [] { engine::Memory::GiveBackFree(); }).SetUnscaled();

    engine::Object* built = nullptr;
    if (const Level* pin = GetLevelByIndex(t)) {
        currentLevel = Build(*pin);
        typeLevelCurrent = TypeLevel::Korvanel;
        built = &currentLevel->object();
    } else if (const LevelPuzzle* puzzle = GetLevelPuzzleByIndex(t)) {
        currentLevelPuzzle = Build(*puzzle);
        typeLevelCurrent = TypeLevel::Veskar1;
        built = &currentLevelPuzzle->object();
    } else if (const LevelLong* long_ = GetLevelLongByIndex(t)) {
        currentLevelLong = Build(*long_);
        typeLevelCurrent = TypeLevel::Long;
        built = &currentLevelLong->object();
    } else if (const LevelSelect* select = GetLevelSelectByIndex(t)) {
        currentLevelSelect = Build(*select);
        typeLevelCurrent = TypeLevel::Select;
        built = &currentLevelSelect->object();
    } else {
        const std::string file = TemplateFile(t);
        engine::Log::Error("level {}: {} {}", indexLevel, file,
                           engine::Assets::Exists(file) ? "holds no level" : "does not exist");
        return;
    }
    if (Data::CurrentLevel() > game.maxLevel) built->SetName(built->Name() + "(Loop)");
    // After what home's screens wait for: the level is played after them.
    engine::Texture::DecodeSoon(FirstPictures());
}

void LevelController::GenerateLevelChallenge(const LevelChallenge& levelChallenge) {
    DestroyAllLevel();
    currentLevelChallenge = &engine::Instantiate(levelChallenge);
}

template <class F> void LevelController::ForEachLevelObject(F&& f) const {
    if (auto* l = currentLevel.Get()) f(l->object());
    if (auto* l = currentLevelPuzzle.Get()) f(l->object());
    if (auto* l = currentLevelSelect.Get()) f(l->object());
    if (auto* l = currentLevelLong.Get()) f(l->object());
    if (auto* l = currentLevelChallenge.Get()) f(l->object());
}

std::vector<std::shared_ptr<engine::Texture>> LevelController::FirstPictures() const {
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    ForEachLevelObject([&pictures](const engine::Object& level) {
        for (const LevelBackdrop* backdrop : level.GetComponentsInChildren<LevelBackdrop>(true))
            if (auto picture = backdrop->Picture()) pictures.push_back(std::move(picture));
        // What a screen would draw once shown: the level's models are drawn as its parts are switched on.
        std::ranges::move(Popup::Pictures(level, true), std::back_inserter(pictures));
    });
    return pictures;
}

void LevelController::ShowCurrentLevel() {
    ForEachLevelObject([](engine::Object& o) { o.SetActive(true); });
}

void LevelController::HideCurrentLevel() {
    ForEachLevelObject([](engine::Object& o) { o.SetActive(false); });
}

void LevelController::DestroyAllLevel() {
    ForEachLevelObject([](engine::Object& o) { o.DestroyImmediate(); });
    currentLevel.Reset();
    currentLevelPuzzle.Reset();
    currentLevelSelect.Reset();
    currentLevelLong.Reset();
    currentLevelChallenge.Reset();
}

} // namespace game
