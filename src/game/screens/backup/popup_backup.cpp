/*
 * Runs the import and export of the player's progress through five frames, of which one is shown
 * at a time. A confirmed click checks for a login session, sends the request and waits; the
 * adapter's callback then leads to OnImported or OnExported, which pick the result frame and tell
 * the rest of the game. Both directions share busy_, so a second request is refused until the
 * first is answered.
 */
#include "game/screens/backup/popup_backup.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "game/screens/screen_actions.h"
#include "game/services/analytics/firebase_controller.h"
#include "game/services/backup/backup_adapter.h"
#include "game/services/backup/backup_data_controller.h"
#include "game/state/observer.h"

namespace game {

void PopupBackup::Describe(engine::Type<PopupBackup>& type) {
    type.Field("frameImportExport", &PopupBackup::frameImportExport)
        .Field("frameImportWarning", &PopupBackup::frameImportWarning)
        .Field("frameExportWarning", &PopupBackup::frameExportWarning)
        .Field("frameResultSucceed", &PopupBackup::frameResultSucceed)
        .Field("frameResultFailed", &PopupBackup::frameResultFailed)
        .Method("ShowImportWaring", &PopupBackup::ShowImportWaring)
        .Method("ShowExportWaring", &PopupBackup::ShowExportWaring)
        .Method("Setup", &PopupBackup::Setup)
        .Method("OnClickImport", &PopupBackup::OnClickImport)
        .Method("OnClickExport", &PopupBackup::OnClickExport)
        .Method("OnClickHide", &PopupBackup::OnClickHide);
}
ENGINE_TYPE(PopupBackup, Popup)

void PopupBackup::BeforeShow() {
    Popup::BeforeShow();
    Setup();
}

// Frames are told apart by the address of the member, not by the object they refer to. Pass one of
// the five fields itself: a copied handle would match none and hide them all.
void PopupBackup::ShowOnly(const engine::Handle<engine::Object>& frame) {
    for (const auto* f :
         {&frameImportExport, &frameImportWarning, &frameExportWarning, &frameResultSucceed, &frameResultFailed})
        SetActive(*f, f == &frame);
}

// busy_ is left as it is. Reopened while a request is still out, the popup shows the choice but
// accepts no new import or export yet.
void PopupBackup::Setup() { ShowOnly(frameImportExport); }
void PopupBackup::ShowImportWaring() {
    PlayClickSound();
    ShowOnly(frameImportWarning);
}
void PopupBackup::ShowExportWaring() {
    PlayClickSound();
    ShowOnly(frameExportWarning);
}
void PopupBackup::ShowResultSucceed() { ShowOnly(frameResultSucceed); }
void PopupBackup::ShowResultFailed() { ShowOnly(frameResultFailed); }

void PopupBackup::OnClickImport() {
    PlayClickSound();
    // Checked before the analytics call, so a click during a running request makes its sound but
    // is not counted.
    if (busy_) return;
    FirebaseController::ButtonClick("backup", "import");
    auto* login = BackupData::BackupDataController::Instance();
    // Without a session nothing is sent, and the failure takes the same route as a refused
    // request.
    if (!login || !login->Session()) {
        OnImported(false);
        return;
    }
    // Set before the call, so that an answer arriving during the call can still clear it.
    busy_ = true;
    // The answer may come after the popup is destroyed. The handle then tests false and the
    // callback does nothing, where a captured this would dangle.
    engine::Handle<PopupBackup> self(this);
    BackupData::BackupAdapter::GetUserInternalData(login->Session(), [self](bool ok) {
        if (self) self->OnImported(ok);
    });
}

void PopupBackup::OnClickExport() {
    PlayClickSound();
    if (busy_) return;
    FirebaseController::ButtonClick("backup", "export");
    auto* login = BackupData::BackupDataController::Instance();
    if (!login || !login->Session()) {
        OnExported(false);
        return;
    }
    busy_ = true;
    engine::Handle<PopupBackup> self(this);
    BackupData::BackupAdapter::UpdateUserInternalData(login->Session(), [self](bool ok) {
        if (self) self->OnExported(ok);
    });
}

void PopupBackup::OnImported(bool success) {
    // Cleared before the events go out, so a listener that asks Busy() already gets false.
    busy_ = false;
    if (success) {
        ShowResultSucceed();
        // Makes listeners read the save again; RoomItem, for one, shows the look of the imported
        // level.
        Observer::ImportDataSucceed.Raise();
        Observer::PurchaseSucceed.Raise();
    } else {
        ShowResultFailed();
    }
    Observer::ActionImportDataSuccess.Raise(success);
}

void PopupBackup::OnExported(bool success) {
    busy_ = false;
    if (success) {
        ShowResultSucceed();
        Observer::PurchaseSucceed.Raise();
    } else {
        ShowResultFailed();
    }
    // Raised for both outcomes with the result as its argument, unlike the event above, which
    // marks success alone.
    Observer::ActionExportDataSuccess.Raise(success);
}

void PopupBackup::OnClickHide() {
    PlayClickSound();
    Hide();
}

} // namespace game
