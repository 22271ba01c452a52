#include "game/flow/loading_controller.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/draw_states.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/localization.h"
#include "game/flow/level_backdrop.h"
#include "game/flow/level_controller.h"
#include "game/screens/home/popup_home.h"
#include "game/screens/popup_controller.h"
#include "game/services/analytics/attribution_events.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/state/data.h"
#include "game/state/observer.h"
#include "game/wardrobe/face_expression.h"
#include "game/wardrobe/women_anim_in_home.h"
#include "platform/device/device.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace game {

namespace {
/// The percentage shown on the text for a fill.
constexpr float kPercent = 100;
/// The folders whose files are templates (objects to copy), not assets.
constexpr const char* kTemplateFolders[] = {"prefabs/", "screens/", "cutscenes/"};
constexpr const char* kModelExtension = ".glb";
/// A scene load's progress once every root is built and it waits to switch in.
constexpr float kSceneBuilt = 0.9f;
/// Leg-hair ids above this are no longer worn; a save that holds one is put back to it at launch.
constexpr int kHighestLegHairId = 1;
/// The time of each frame of the bar given to warming the rasteriser's draw states (one state at least).
constexpr double kWarmMsAFrame = 4;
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
    // On a first launch every state the screens draw in is built as it is first drawn, which would stall them.
    StartRoutine(engine::DrawStates::WarmOverFrames(kWarmMsAFrame));
}

void LoadingController::OnDisable() { sequence_.Kill(); }

void LoadingController::SetProgress(float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    fill_ = fill;
    if (auto* bar = progressBar.Get()) bar->fillAmount = fill;
    if (auto* text = loadingText.Get()) text->SetParameter("value", std::to_string(static_cast<int>(fill * kPercent)));
}

bool LoadingController::DependenciesAnswered() {
    const auto* analytics = FirebaseController::Instance();
    return analytics && analytics->isDependenciesInitialized;
}

LoadingController::NamedFiles LoadingController::FilesNamedBy(const std::string& file) {
    NamedFiles named;
    const engine::Node doc = engine::ParseYamlFile(engine::Assets::Resolve(file).string(), file);
    auto walk = [&named](const engine::Node& node, auto& self) -> void {
        if (node.IsScalar()) {
            const std::string& text = node.Scalar();
            const bool isTemplate =
                text.ends_with(".yaml") && std::any_of(std::begin(kTemplateFolders), std::end(kTemplateFolders),
                                                       [&](const char* f) { return text.starts_with(f); });
            // A model is named by its file, or by one of its clips ("models/x.glb#clip").
            const std::string model = text.substr(0, text.find('#'));
            auto& list = isTemplate ? named.templates : named.models;
            const std::string& path = isTemplate ? text : model;
            if ((isTemplate || model.ends_with(kModelExtension)) &&
                std::find(list.begin(), list.end(), path) == list.end())
                list.push_back(path);
        }
        for (const engine::Node& item : node.Items())
            self(item, self);
        for (const auto& [key, value] : node.Entries())
            self(value, self);
    };
    walk(doc, walk);
    return named;
}

void LoadingController::ReadModelsAhead(std::vector<std::string> templates) {
    std::set<std::string> seen(templates.begin(), templates.end()), models;
    // In the order the templates are read, each nested template right after the one that names it.
    std::reverse(templates.begin(), templates.end());
    while (!templates.empty()) {
        const std::string file = std::move(templates.back());
        templates.pop_back();
        NamedFiles named;
        try {
            named = FilesNamedBy(file);
        } catch (const engine::ContentError&) {
            continue; // the template's own load reports it
        }
        for (const std::string& model : named.models)
            if (models.insert(model).second && engine::Assets::Exists(model))
                engine::Model::ReadAhead(engine::Assets::Resolve(model).string());
        for (auto it = named.templates.rbegin(); it != named.templates.rend(); ++it)
            if (seen.insert(*it).second) templates.push_back(*it);
    }
}

engine::Routine LoadingController::WaitThenEnter() {
    // The game screen is read from the next frame on, so that this screen shows first: the templates it names one
    // a frame (they are kept once read), then the screen itself, so that no frame of the bar reads them all.
    co_await engine::NextFrame();
    try {
        const std::vector<std::string> templates = FilesNamedBy(gameScene).templates;
        // The models they hold are the slowest part of reading them (her model alone takes several frames'
        // time): a worker reads them ahead, in the order they will be wanted, while the bar fills.
        modelsAhead_ = std::async(std::launch::async, ReadModelsAhead, templates);
        for (const std::string& path : templates) {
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
    auto built = engine::Until([this] { return operation_->IsDone() || operation_->Progress() >= kSceneBuilt; });
    co_await built;
    engine::Routine prepare = PrepareFirstFrames();
    co_await prepare;
    engine::Routine ask = AskForFirstPictures();
    co_await ask;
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

engine::Routine LoadingController::PrepareFirstFrames() {
    // Home builds the current level behind it and keys her face as it first shows: read what they read now, a
    // frame each.
    const LevelController* levels = nullptr;
    std::set<std::string> manifests;
    for (const engine::Object* root : operation_->Built()) {
        if (!levels) levels = root->GetComponentInChildren<LevelController>(true);
        for (const FaceExpression* face : root->GetComponentsInChildren<FaceExpression>(true))
            manifests.insert(face->manifest);
    }
    std::vector<std::function<void()>> reads;
    if (levels) reads.emplace_back([levels] { levels->ReadLevelAhead(); });
    // The level's backdrop reads the list of every backdrop as it wakes, which loads them all: read here rather
    // than in home's first second.
    reads.emplace_back([] { (void)LevelBackdrop::Backdrops(); });
    for (const std::string& manifest : manifests)
        reads.emplace_back([manifest] { (void)FaceKeys::Load(manifest); });
    for (const auto& read : reads) {
        // The frame that built the last root has had its share.
        co_await engine::NextFrame();
        if (operation_->IsDone()) co_return;
        try {
            read();
        } catch (const engine::ContentError&) {
            // The level's build or the face's first frame meets the same fault and reports it.
        }
    }
}

engine::Routine LoadingController::AskForFirstPictures() {
    const float askAt = timeLoading > kAskAheadSeconds ? 1 - kAskAheadSeconds / timeLoading : 0;
    co_await engine::Until([this, askAt] { return fill_ >= askAt || operation_->IsDone(); });
    if (operation_->IsDone()) co_return;
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    const auto add = [&pictures](const std::vector<std::shared_ptr<engine::Texture>>& more) {
        pictures.insert(pictures.end(), more.begin(), more.end());
    };
    for (const engine::Object* root : operation_->Built()) {
        if (const auto* popups = root->GetComponentInChildren<PopupController>(true))
            for (const engine::Handle<Popup>& popup : popups->popups)
                if (dynamic_cast<const PopupHome*>(popup.Get())) add(Popup::Pictures(popup->object(), false));
        if (const auto* home = root->GetComponentInChildren<WomenAnimInHome>(true)) {
            const ClipTransition& idle = home->FirstIdle();
            const auto* face = home->GetComponentInChildren<FaceExpression>(true);
            try {
                if (face && idle) add(face->PicturesPlaying(idle.clip->name));
            } catch (const engine::ContentError&) {
                // Her face's first frame meets the same fault and reports it.
            }
        }
    }
    std::erase_if(pictures, [](const auto& t) { return t->OnDevice(); });
    engine::Texture::DecodeFirst(pictures);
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
