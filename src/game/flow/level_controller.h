#pragma once
/// Turns the level number into a level object: maps the number onto the level templates, builds the level of
/// the kind its template holds, inactive, and shows, hides and destroys it. At most one level object exists.
///
/// Templates are content files named by `templatePath`, where {0} stands for the template number from 1:
/// `levels/level_{0}.yaml` in the game. Numbers past `maxLevel` of the tuning loop back to `startLoopLevel`.
#include "engine/core/handle.h"
#include "game/levels/long/level_long.h"
#include "game/levels/pin/level.h"
#include "game/levels/puzzle/level_puzzle.h"
#include "game/levels/story/level_select.h"
#include "game/state/singleton.h"
#include "game/state/types.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Texture;
template <class T> class Type;
} // namespace engine

namespace game {

class LevelChallenge;
struct GameConfig;

class LevelController final : public Singleton<LevelController> {
public:
    std::string templatePath = "levels/level_{0}.yaml";

    /// The level object that exists, or empty. After a story level is built exactly one of the first four is
    /// set; after a challenge level only the last.
    engine::Handle<Level> currentLevel;
    engine::Handle<LevelPuzzle> currentLevelPuzzle;
    engine::Handle<LevelSelect> currentLevelSelect;
    engine::Handle<LevelLong> currentLevelLong;
    engine::Handle<LevelChallenge> currentLevelChallenge;
    /// The template number used for the last story level built.
    int realIndexLevel = 0;

    static void Describe(engine::Type<LevelController>& type);

    [[nodiscard]] TypeLevel TypeLevelCurrent() const { return typeLevelCurrent; }
    /// Calls f with the story level of the current kind, when it exists: f(Level&), f(LevelPuzzle&),
    /// f(LevelSelect&) or f(LevelLong&).
    template <class F> void WithCurrentLevel(F&& f) const {
        switch (typeLevelCurrent) {
        case TypeLevel::Korvanel:
            if (Level* l = currentLevel.Get()) f(*l);
            break;
        case TypeLevel::Veskar1:
            if (LevelPuzzle* l = currentLevelPuzzle.Get()) f(*l);
            break;
        case TypeLevel::Select:
            if (LevelSelect* l = currentLevelSelect.Get()) f(*l);
            break;
        case TypeLevel::Long:
            if (LevelLong* l = currentLevelLong.Get()) f(*l);
            break;
        }
    }
    [[nodiscard]] static const GameConfig& Game();

    /// Builds the level of Data::CurrentLevel.
    void PrepareLevel();
    /// Reads the template of the level PrepareLevel would build now, so that building it later only copies it;
    /// callable on the controller's template (a loading screen does so). A missing template is left for
    /// GenerateLevel to report.
    void ReadLevelAhead() const;
    /// Destroys the current level and builds the one for this level number, inactive. A missing template, or
    /// one without a level, is logged as an error naming the number and the file, and leaves no level.
    void GenerateLevel(int indexLevel);
    /// What the level built draws from its first frame: its backdrop, the one large picture, then its models'
    /// pictures (her face and clothes, the thieves' faces). It waits switched off while home shows, and its first
    /// frame would otherwise decode those that home's screens pushed off the device. Asked of the decoders as it
    /// is built, and again first as the curtain before it shuts.
    [[nodiscard]] std::vector<std::shared_ptr<engine::Texture>> FirstPictures() const;
    /// Destroys the current level and builds a copy of the challenge template, left active.
    void GenerateLevelChallenge(const LevelChallenge& levelChallenge);

    /// The template number that plays level number indexLevel.
    [[nodiscard]] static int TemplateNumber(int indexLevel, const GameConfig& game);
    /// The content file of a template number.
    [[nodiscard]] std::string TemplateFile(int templateNumber) const;

    /// The level component of that kind in the template of this number; nullptr when it holds another kind.
    [[nodiscard]] Level* GetLevelByIndex(int templateNumber) const;
    [[nodiscard]] LevelPuzzle* GetLevelPuzzleByIndex(int templateNumber) const;
    [[nodiscard]] LevelSelect* GetLevelSelectByIndex(int templateNumber) const;
    [[nodiscard]] LevelLong* GetLevelLongByIndex(int templateNumber) const;

    void ShowCurrentLevel();
    void HideCurrentLevel();
    /// Destroys every level object within the call and clears the slots.
    void DestroyAllLevel();

private:
    [[nodiscard]] engine::Object* LoadTemplate(int templateNumber) const;
    template <class F> void ForEachLevelObject(F&& f) const;

    TypeLevel typeLevelCurrent = TypeLevel::Korvanel;
};

} // namespace game
