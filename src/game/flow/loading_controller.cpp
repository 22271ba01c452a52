#include "game/flow/loading_controller.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "game/services/analytics/attribution_events.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "platform/device/device.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace game {

namespace {
/// The percentage shown on the text for a fill.
constexpr float kPercent = 100;
/// The folders whose files are templates (objects to copy), not assets.
constexpr const char* kTemplateFolders[] = {"prefabs/", "screens/", "cutscenes/"};
/// Leg-hair ids above this are no longer worn; a save that holds one is put back to it at launch.
constexpr int kHighestLegHairId = 1;
} // namespace

void LoadingController::Describe(engine::Type<LoadingController>& type) {
    type.Field("progressBar", &LoadingController::progressBar)
        .Field("loadingText", &LoadingController::loadingText)
        .Field("timeLoading", &LoadingController::timeLoading)
        .Field("timeWaitDependencies", &LoadingController::timeWaitDependencies)
        .Field("gameScene", &LoadingController::gameScene);
}

void LoadingController::Awake() {
    if (Data::IsFirstOpenGame()) Observer::LoadingFirstScene.Raise(platform::Device::Name());
}

void LoadingController::Start() {
    SetProgress(0);
    sequence_ = Tweens().Value(0.0f, 1.0f, timeLoading, [this](float fill) { SetProgress(fill); }).OnComplete([this] {
        flagDoneProgress = true;
    });
    StartRoutine(WaitThenEnter());
}

void LoadingController::OnDisable() { sequence_.Kill(); }

void LoadingController::SetProgress(float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (auto* bar = progressBar.Get()) bar->fillAmount = fill;
    if (auto* text = loadingText.Get()) text->SetParameter("value", std::to_string(static_cast<int>(fill * kPercent)));
}

bool LoadingController::DependenciesAnswered() {
    const auto* analytics = FirebaseController::Instance();
    return analytics && analytics->isDependenciesInitialized;
}

std::vector<std::string> LoadingController::TemplatesNamedBy(const std::string& scene) {
    std::vector<std::string> paths;
    const engine::Node doc = engine::ParseYamlFile(engine::Assets::Resolve(scene).string(), scene);
    auto walk = [&paths](const engine::Node& node, auto& self) -> void {
        if (node.IsScalar()) {
            const std::string& text = node.Scalar();
            const bool isTemplate =
                text.ends_with(".yaml") && std::any_of(std::begin(kTemplateFolders), std::end(kTemplateFolders),
                                                       [&](const char* f) { return text.starts_with(f); });
            if (isTemplate && std::find(paths.begin(), paths.end(), text) == paths.end()) paths.push_back(text);
        }
        for (const engine::Node& item : node.Items())
            self(item, self);
        for (const auto& [key, value] : node.Entries())
            self(value, self);
    };
    walk(doc, walk);
    return paths;
}

engine::Routine LoadingController::WaitThenEnter() {
    // The game screen is read from the next frame on, so that this screen shows first: the templates it names one
    // a frame (they are kept once read), then the screen itself, so that no frame of the bar reads them all.
    co_await engine::NextFrame();
    try {
        for (const std::string& path : TemplatesNamedBy(gameScene)) {
            try {
                (void)engine::Templates::Load(path);
            } catch (const engine::ContentError&) {
                // The screen's own load below meets the same fault and reports it.
            }
            co_await engine::NextFrame();
        }
    } catch (const engine::ContentError&) {
        // Likewise for the screen's file itself.
    }
    operation_ = engine::LoadSceneAsync(gameScene);
    operation_->SetAllowActivation(false);
    co_await engine::Until([this] { return flagDoneProgress; });
    // A check that never answers would hold the full bar on screen for ever.
    float waited = 0;
    while (!DependenciesAnswered()) {
        if (waited >= timeWaitDependencies) {
            engine::Log::Warn("The analytics did not answer their dependency check within {} s; the game goes on",
                              timeWaitDependencies);
            break;
        }
        co_await engine::NextFrame();
        waited += engine::Clock::Main().DeltaTime();
    }
    operation_->SetAllowActivation(true);
    RecordLaunch();
}

void LoadingController::RecordLaunch() {
    if (Data::IsFirstOpenGame()) {
        Data::SetCreatedTimestamp(stored::Now());
        AttributionSettings::SendFirstOpen();
        if (auto* analytics = FirebaseController::Instance()) analytics->SetFirstTrackingUserProperties();
        Observer::LoadingFirstSceneSucceed.Raise(platform::Device::Name());
        Data::SetIsFirstOpenGame(false);
    }
    if (Data::CurrentWomenLegHairId() > kHighestLegHairId) Data::SetCurrentWomenLegHairId(kHighestLegHairId);
}

ENGINE_TYPE(LoadingController)

} // namespace game
