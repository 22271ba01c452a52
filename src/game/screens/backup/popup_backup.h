#pragma once
/// The cloud backup screen: a choice between saving the progress to the backend and bringing it back, each
/// behind a warning, then the outcome. Every showing starts on the choice.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

namespace engine {
class Object;
template <class T> class Type;
} // namespace engine

namespace game {

class PopupBackup final : public Popup {
public:
    engine::Handle<engine::Object> frameImportExport;
    engine::Handle<engine::Object> frameImportWarning;
    engine::Handle<engine::Object> frameExportWarning;
    engine::Handle<engine::Object> frameResultSucceed;
    engine::Handle<engine::Object> frameResultFailed;

    static void Describe(engine::Type<PopupBackup>& type);

    void Setup();
    void ShowImportWaring();
    void ShowExportWaring();
    void ShowResultSucceed();
    void ShowResultFailed();
    void OnClickImport();
    void OnClickExport();
    void OnClickHide();

    /// An import or export has been sent and not answered.
    [[nodiscard]] bool Busy() const { return busy_; }

    void BeforeShow() override;

private:
    void ShowOnly(const engine::Handle<engine::Object>& frame);
    void OnImported(bool success);
    void OnExported(bool success);
    bool busy_ = false;
};

} // namespace game
