#pragma once
/// The store's in-app review as the game calls it: request a review flow, then launch it. The desktop stand-in
/// launches a real dialog that asks the player to rate the game; what the player answers stays with the store
/// (here, the journal). A request can be made to fail, as when the store is missing.
#include <functional>

namespace platform {

enum class ReviewError { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };

/// What a successful request gives; a launch takes it.
struct ReviewInfo {
    int id = 0;
};

class Review {
public:
    /// Answers on a later frame.
    static void RequestFlow(std::function<void(ReviewError, ReviewInfo)> done);
    /// Shows the dialog; answers when the player has closed it.
    static void LaunchFlow(const ReviewInfo& info, std::function<void(ReviewError)> done);

    /// Whether the store is there to answer (the services file can take it away).
    static void SetAvailable(bool available);

    static constexpr const char* kDialog = "prefabs/services/review_dialog.yaml";
};

} // namespace platform
