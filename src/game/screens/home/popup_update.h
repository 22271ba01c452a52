#pragma once
/// The prompt that a newer version of the game is out: the newest and the installed version, a few words on the
/// new content in the player's language, a button to the store page and a switch that keeps the prompt away
/// for the rest of the run (on by default). The words are translated through the translation service; when
/// that fails the player reads them untranslated.
#include "engine/core/handle.h"
#include "game/screens/popup.h"

#include <functional>
#include <string>

namespace engine {
class Object;
class Text;
class Toggle;
class LocalizedText;
} // namespace engine

namespace game {

class PopupUpdate final : public Popup {
public:
    engine::Handle<engine::Object> loadingImageGo;
    engine::Handle<engine::Text> textContent;
    engine::Handle<engine::Toggle> showToggle;
    engine::Handle<engine::LocalizedText> myVersionParam;
    engine::Handle<engine::LocalizedText> newestVersionParam;

    static void Describe(engine::Type<PopupUpdate>& type);

    /// Translates text from sourceLanguage ("auto" guesses) to targetLanguage and calls done with the result on
    /// a later frame: the translation, the error's words after a network error, or the text itself when the
    /// service's answer is not one it can read.
    void TranslateAsync(const std::string& text, const std::string& targetLanguage, const std::string& sourceLanguage,
                        const std::function<void(const std::string&)>& done);

    void OnClickUpdate();
    void OnClickHide();
    void OnToggleChanged();
    void ShowPopupDaily();

    void BeforeShow() override;

private:
    void Setup();
    void ShowContent(const std::string& text);
    /// Bumped at each setup, so that a translation of an earlier showing is dropped.
    int setupCount_ = 0;
};

} // namespace game
