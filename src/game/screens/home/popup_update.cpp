/*
 * Shows the update prompt and fills its text in two stages. Each showing writes both version
 * numbers, puts up the loading image and requests a translation of the new content; the answer
 * comes later through a callback, which swaps the image for the text. That callback holds a handle
 * and a set-up number, so it does nothing if the popup is gone or has been set up again. The
 * toggle writes straight to a flag on GameManager, and dismissing the prompt leads on to the daily
 * popup.
 */
#include "game/screens/home/popup_update.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/feedback/sound/sound_controller.h"
#include "game/flow/game_manager.h"
#include "game/services/review/in_app_review_controller.h"
#include "game/state/data.h"
#include "platform/device/device.h"
#include "platform/services/later.h"
#include "platform/services/service_settings.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
/// The sentences of a translation answer: an array whose first element lists [translated, original, ...].
/// Anything else is not an answer and throws.
std::string ReadTranslation(const std::string& body) {
    // Text that is not JSON makes parse throw, and an empty array or a value that is no array
    // makes at(0) throw; TranslateAsync catches both.
    const nlohmann::json doc = nlohmann::json::parse(body);
    std::string result;
    // The pieces are joined in order with nothing between them: [[["Hallo. ","Hello.
    // "],["Welt","World"]]] gives "Hallo. Welt". Entries that do not start with a string, such as
    // a leading null, are skipped.
    for (const nlohmann::json& sentence : doc.at(0))
        if (sentence.is_array() && !sentence.empty() && sentence[0].is_string())
            result += sentence[0].get<std::string>();
    return result;
}

void PlayClick() {
    if (auto* sound = SoundController::Instance()) sound->PlayFX(SoundType::SFX_Click_Button);
}
} // namespace

void PopupUpdate::Describe(engine::Type<PopupUpdate>& type) {
    type.Field("loadingImageGo", &PopupUpdate::loadingImageGo)
        .Field("textContent", &PopupUpdate::textContent)
        .Field("showToggle", &PopupUpdate::showToggle)
        .Field("myVersionParam", &PopupUpdate::myVersionParam)
        .Field("newestVersionParam", &PopupUpdate::newestVersionParam)
        .Method("OnClickUpdate", &PopupUpdate::OnClickUpdate)
        .Method("OnClickHide", &PopupUpdate::OnClickHide)
        .Method("OnToggleChanged", &PopupUpdate::OnToggleChanged);
}
ENGINE_TYPE(PopupUpdate, Popup)

void PopupUpdate::BeforeShow() {
    Popup::BeforeShow();
    Setup();
}

void PopupUpdate::Setup() {
    if (auto* p = newestVersionParam.Get()) p->SetParameter("value", Data::AndroidVersionUpdate());
    if (auto* p = myVersionParam.Get()) p->SetParameter("value", platform::Device::AppVersion());
    // Set along with the toggle, which starts on, so that the flag matches the switch even if the
    // player never touches it.
    if (auto* flow = GameManager::Instance()) flow->dontShowPopupUpdate = true;
    if (auto* toggle = showToggle.Get()) toggle->SetIsOn(true, false);
    if (auto* loading = loadingImageGo.Get()) loading->SetActive(true);
    if (auto* text = textContent.Get()) text->object().SetActive(false);
    // If the prompt is set up twice before an answer arrives, the first request carries 1 and the
    // count stands at 2, so the first answer no longer matches.
    const int setup = ++setupCount_;
    TranslateAsync(Data::AndroidContentUpdate(), engine::Localization::Language(), "auto",
                   [self = engine::Handle<PopupUpdate>(this), setup](const std::string& translated) {
                       PopupUpdate* popup = self.Get();
                       if (popup && popup->setupCount_ == setup) popup->ShowContent(translated);
                   });
}

void PopupUpdate::ShowContent(const std::string& text) {
    if (auto* loading = loadingImageGo.Get()) loading->SetActive(false);
    if (auto* label = textContent.Get()) {
        label->object().SetActive(true);
        label->text = text;
    }
}

void PopupUpdate::TranslateAsync(const std::string& text, const std::string& targetLanguage,
                                 const std::string& sourceLanguage,
                                 const std::function<void(const std::string&)>& done) {
    const std::string& address = platform::Services::Settings().translateAddress;
    if (address.empty()) {
        // Answered here: the service that would translate is not reached, so the text stays as it is.
        platform::Later::Post([done, text] { done(text); });
        return;
    }
    // Each value is escaped, because a character such as & or # in the text would otherwise cut
    // the query short.
    const std::string url = address + "translate_a/single?client=gtx&sl=" + engine::Http::Escape(sourceLanguage) +
                            "&tl=" + engine::Http::Escape(targetLanguage) + "&dt=t&q=" + engine::Http::Escape(text);
    engine::Http::Get(*this, url, [done, text](const engine::HttpResponse& answer) {
        if (answer.result == engine::HttpResult::ConnectionError) {
            done(answer.error);
            return;
        }
        engine::Log::Warn("Translation answer {}: {}", answer.status, answer.body);
        // An error status or an answer that does not read would leave the spinner for ever: show the text.
        if (!answer.Succeeded()) {
            engine::Log::Warn("The translation failed ({}); the text is shown untranslated", answer.status);
            done(text);
            return;
        }
        try {
            // When ReadTranslation throws, done has not been called yet, so the catch below can
            // still hand over the original text.
            done(ReadTranslation(answer.body));
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Warn("The translation answer does not read ({}); the text is shown untranslated", e.what());
            done(text);
        }
    });
}

void PopupUpdate::OnClickUpdate() {
    PlayClick();
    // The store page is the one the review falls back to.
    if (auto* store = InAppReviewController::Instance()) store->DirectlyOpen();
}

// Dismissing the prompt passes control on to the daily popup; OnClickUpdate does not, and leaves
// the prompt open.
void PopupUpdate::OnClickHide() {
    PlayClick();
    Hide();
    ShowPopupDaily();
}

void PopupUpdate::OnToggleChanged() {
    // Takes effect at once, without waiting for the prompt to close. If the manager or the toggle
    // is missing, the flag keeps its value.
    if (auto* flow = GameManager::Instance())
        if (auto* toggle = showToggle.Get()) flow->dontShowPopupUpdate = toggle->isOn;
}

void PopupUpdate::ShowPopupDaily() {
    if (auto* flow = GameManager::Instance()) flow->ShowPopupDaily();
}

} // namespace game
