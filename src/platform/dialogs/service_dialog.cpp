/*
 * Shows a yes-or-no question made from a template and passes the answer to one callback. Open
 * stores the callback in the copy's component and keeps a shared handle to it for Current; the
 * template's buttons reach Accept or Decline by the names registered here, and both end in Answer.
 */
#include "platform/dialogs/service_dialog.h"

#include "engine/content/templates.h"
#include "engine/content/type.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

#include <exception>

namespace platform {

namespace {
engine::Handle<ServiceDialog>& Shown() {
    static engine::Handle<ServiceDialog> shown;
    return shown;
}
} // namespace

void ServiceDialog::Describe(engine::Type<ServiceDialog>& type) {
    type.Method("Accept", &ServiceDialog::Accept).Method("Decline", &ServiceDialog::Decline);
}
ENGINE_TYPE(ServiceDialog)

bool ServiceDialog::Open(std::string_view templatePath, std::function<void(bool)> done) {
    engine::Object* copy = nullptr;
    try {
        copy = &engine::Instantiate(templatePath);
    } catch (const std::exception& e) {
        engine::Log::Error("The dialog {} cannot be opened: {}", templatePath, e.what());
        return false;
    }
    auto* dialog = copy->GetComponent<ServiceDialog>();
    if (!dialog) {
        engine::Log::Error("The dialog {} has no ServiceDialog", templatePath);
        // The copy has already been made by now, so it is destroyed rather than left behind.
        copy->Destroy();
        return false;
    }
    copy->SetPersistent(true);
    copy->SetActive(true);
    dialog->done_ = std::move(done);
    Shown() = dialog;
    return true;
}

ServiceDialog* ServiceDialog::Current() { return Shown().Get(); }

void ServiceDialog::Answer(bool accepted) {
    // The callback moves to a local before Destroy, as the component goes with its object.
    // Emptying done_ lets a second answer find nothing to call.
    auto done = std::move(done_);
    done_ = nullptr;
    object().Destroy();
    if (done) done(accepted);
}

} // namespace platform
