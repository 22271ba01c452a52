/*
 * Imitates a store review in two steps: RequestFlow hands out a numbered ticket, and LaunchFlow
 * takes it and opens a dialog. Failures are answered through Later, while a shown dialog answers
 * when the player does.
 */
#include "platform/review/review.h"

#include "platform/dialogs/service_dialog.h"
#include "platform/journal/journal.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
bool& StorePresent() {
    static bool present = true;
    return present;
}
/// The store answers only when it is installed and reachable.
bool Available() { return StorePresent() && !Services::Settings().offline; }
int& LastId() {
    static int id = 0;
    return id;
}
} // namespace

void Review::RequestFlow(std::function<void(ReviewError, ReviewInfo)> done) {
    const bool available = Available();
    // Ids start at 1, so 0 marks a failed request and LaunchFlow refuses it.
    const ReviewInfo info{available ? ++LastId() : 0};
    Later::Post([done = std::move(done), available, info] {
        if (done) done(available ? ReviewError::NoError : ReviewError::PlayStoreNotFound, info);
    });
}

void Review::LaunchFlow(const ReviewInfo& info, std::function<void(ReviewError)> done) {
    // Availability is checked again, as the store may have gone since the request.
    if (!Available() || info.id == 0) {
        Later::Post([done = std::move(done)] {
            if (done) done(ReviewError::ErrorLaunchingFlow);
        });
        return;
    }
    // The callback is copied here, not moved, because the branch below still needs it when the
    // dialog cannot open.
    const bool opened = ServiceDialog::Open(kDialog, [done](bool rated) {
        Journal::Record("review", "LaunchFlow", nlohmann::json{{"rated", rated}});
        if (done) done(ReviewError::NoError);
    });
    if (!opened)
        Later::Post([done = std::move(done)] {
            if (done) done(ReviewError::ErrorLaunchingFlow);
        });
}

void Review::SetAvailable(bool available) { StorePresent() = available; }

} // namespace platform
