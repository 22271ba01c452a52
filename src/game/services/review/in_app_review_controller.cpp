/*
 * Runs a two-step exchange with the platform's review API as engine routines. InitReview fetches
 * the review information that LaunchReview later spends, and _playReviewInfo is the hand-over
 * between them: empty means that nothing can be launched yet. The platform answers through
 * callbacks, so each routine waits until its callback has filled a shared slot.
 */
#include "game/services/review/in_app_review_controller.h"

#include "engine/content/type.h"
#include "engine/net/http.h"
#include "platform/device/device.h"

#include <memory>

namespace game {

void InAppReviewController::Describe(engine::Type<InAppReviewController>& type) {
    type.Field("storeAddress", &InAppReviewController::storeAddress);
}
ENGINE_TYPE(InAppReviewController)

void InAppReviewController::Start() { initRoutine_ = StartRoutine(InitReview(false)); }

void InAppReviewController::Review() { StartRoutine(LaunchReview()); }

void InAppReviewController::DirectlyOpen() const {
    platform::Device::OpenUrl(storeAddress +
                              "store/apps/details?id=" + engine::Http::Escape(platform::Device::AppIdentifier()));
}

engine::Routine InAppReviewController::InitReview(bool force) {
    _reviewManager = true;
    // The callback shares ownership of the slot, so an answer that arrives after this routine was
    // stopped still has somewhere valid to write.
    auto answer = std::make_shared<std::optional<std::pair<platform::ReviewError, platform::ReviewInfo>>>();
    platform::Review::RequestFlow([answer](platform::ReviewError error, platform::ReviewInfo info) {
        *answer = std::pair{error, info};
    });
    auto answered = engine::Until([answer] { return answer->has_value(); });
    co_await answered;
    const auto [error, info] = **answer;
    if (error == platform::ReviewError::NoError)
        _playReviewInfo = info;
    else if (force)
        DirectlyOpen();
}

engine::Routine InAppReviewController::LaunchReview() {
    if (!_playReviewInfo) {
        // An early request still waiting is dropped, so that only the forced one can fill
        // _playReviewInfo.
        StopRoutine(initRoutine_);
        const engine::RoutineHandle forced = StartRoutine(InitReview(true));
        co_await forced;
        // The forced request has already opened the store page on failure.
        if (!_playReviewInfo) co_return;
    }
    auto result = std::make_shared<std::optional<platform::ReviewError>>();
    platform::Review::LaunchFlow(*_playReviewInfo, [result](platform::ReviewError error) { *result = error; });
    auto launched = engine::Until([result] { return result->has_value(); });
    co_await launched;
    // Cleared before the result is checked, so a failed launch also makes the next Review()
    // request anew.
    _playReviewInfo.reset();
    if (**result != platform::ReviewError::NoError) DirectlyOpen();
}

} // namespace game
