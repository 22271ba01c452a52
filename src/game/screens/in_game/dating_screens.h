#pragma once
/// The screens of a dating group, five pin levels whose wins add up to a score of 0 to 5:
/// - DatingProgress, the five marks of the in-level screen: won levels done, the next one current;
/// - PopupHeart, the score as hearts after a won dating level, the newest heart filling;
/// - PopupUICutScene, the overlay of the outfit cutscene that ends a group: a compliment and a bar by the
///   score; when the camera's orbit ends it plays the result cutscene of the score, then the win screen.
#include "engine/animation/tween.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/screens/popup.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Object;
class Sprite;
template <class T> class Type;
} // namespace engine

namespace game {

class DatingProgress final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> arrayDisable;
    std::vector<engine::Handle<engine::Object>> arrayCurrentSelect;
    std::vector<engine::Handle<engine::Object>> arrayDone;
    engine::Handle<engine::Image> progressBar;

    static void Describe(engine::Type<DatingProgress>& type);

    void Init();

    void Awake() override;
};

class PopupHeart final : public Popup {
public:
    std::vector<engine::Handle<engine::Image>> HeartObject;
    int heartIndexCurrentFill = 0;
    int cycleLoopProgress = 0;

    static void Describe(engine::Type<PopupHeart>& type);

    void EffectStart(std::function<void()> actionCompleted);
    void FillOneImg(engine::Image& image, std::function<void()> completed);
    void OneCycleFillProgress(std::function<void()> actionCompleted);
    void LoopProgressHeart(int valueLoop, std::function<void()> actionCompleted);

    void BeforeShow() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kNewHeartSeconds = 1.5f;
    static constexpr float kSweepSeconds = 0.05f;
    void Shine(engine::Image& heart);

    engine::Tween sequence_;
    engine::Tween sequence1_;
};

class PopupUICutScene final : public Popup {
public:
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Image> txtCompliment;
    std::vector<std::shared_ptr<engine::Sprite>> ArrayCompliment;
    std::vector<engine::Handle<engine::Object>> ArrayIcon;
    engine::Handle<engine::Object> cacheIcon;
    float cacheFillAmount = 0;
    float durationFill = 0.5f;
    engine::vec3 cacheCurrentPosIcon{0};

    static void Describe(engine::Type<PopupUICutScene>& type);

    void InitData();
    void ActionSelectDating();
    void GoDating();

    void BeforeShow() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kStartDelay = 0.5f;
    engine::Tween sequence_;
    engine::Tween sequence1_;
};

} // namespace game
