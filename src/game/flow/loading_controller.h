#pragma once
/// The loading screen: loads the game screen in the background behind a filling bar, and lets it in once the
/// bar is full and the analytics have answered their dependency check. It waits for nothing else. On the
/// first launch it records when the game was first played.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/flow/start_up.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T> class Type;
class Image;
class LocalizedText;
class SceneLoad;
} // namespace engine

namespace game {

class LoadingController final : public engine::Component {
public:
    /// The bar, whose fill shows the progress.
    engine::Handle<engine::Image> progressBar;
    /// A localised text with the parameter "value", counting 0 to 100 as the bar fills.
    engine::Handle<engine::LocalizedText> loadingText;
    /// Seconds the bar takes to fill.
    float timeLoading = 5;
    /// Seconds the full bar waits for the analytics' answer before the game goes on without it.
    float timeWaitDependencies = 10;
    /// The screen loaded behind the bar.
    std::string gameScene = StartUp::kGameScene;
    /// Set when the bar is full.
    bool flagDoneProgress = false;

    static void Describe(engine::Type<LoadingController>& type);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    /// The game screen's background load, started the frame after this screen's first; null before. Benchmarks
    /// read how far it got.
    [[nodiscard]] const engine::SceneLoad* Operation() const { return operation_.get(); }

private:
    [[nodiscard]] static bool DependenciesAnswered();
    /// What a content file names, each once, in the file's order: templates (prefabs, screens, cutscenes) and
    /// models.
    struct NamedFiles {
        std::vector<std::string> templates, models;
    };
    [[nodiscard]] static NamedFiles FilesNamedBy(const std::string& file);
    /// Reads ahead, on this thread, every model that these templates and the templates nested in them name.
    static void ReadModelsAhead(std::vector<std::string> templates);
    void SetProgress(float fill);
    engine::Routine WaitThenEnter();
    /// While the built game screen waits for the bar: what its first frames would otherwise read from files.
    engine::Routine PrepareFirstFrames();
    /// Once the bar is nearly full: asks the decoders first for what the game screen's first frames draw (every
    /// picture of home's screen, whose parts switch on as it shows; her look and the faces her first idle poses),
    /// which the pictures sent ahead earlier in the bar may have displaced from the device.
    engine::Routine AskForFirstPictures();
    /// What the first launch records, and the leg hair kept within its range, once the game screen may enter.
    static void RecordLaunch();

    /// Seconds before the bar is full at which the first frames' pictures are asked for: time enough for the
    /// decoders and the upload slice, late enough that nothing sent ahead after them displaces them.
    static constexpr float kAskAheadSeconds = 1;

    float fill_ = 0;
    std::shared_ptr<engine::SceneLoad> operation_;
    std::future<void> modelsAhead_;
    engine::Tween sequence_;
};

} // namespace game
