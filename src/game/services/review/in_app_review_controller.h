#pragma once
/// Asks the store to let the player rate the game without leaving it, and opens the game's store page when the
/// store cannot. The review information is requested in advance on the first frame, so that a later Review()
/// usually launches at once; each launch uses it up.
#include "engine/core/routine.h"
#include "game/state/singleton.h"
#include "platform/review/review.h"

#include <optional>
#include <string>

namespace engine {
template <class T> class Type;
} // namespace engine

namespace game {

class InAppReviewController final : public SingletonDontDestroy<InAppReviewController> {
public:
    /// The store's web address, a deployment value; the game's page is its "store/apps/details" with the game's id.
    std::string storeAddress;

    static void Describe(engine::Type<InAppReviewController>& type);

    /// Starts the launch routine and returns at once.
    void Review();
    /// Opens the game's page in the store.
    void DirectlyOpen() const;
    [[nodiscard]] bool HasReviewInfo() const { return _playReviewInfo.has_value(); }

    void Start() override;

private:
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();

    bool _reviewManager = false;
    std::optional<platform::ReviewInfo> _playReviewInfo;
    engine::RoutineHandle initRoutine_;
};

} // namespace game
