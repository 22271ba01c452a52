#pragma once
/// The settings screen's language control: arrows step through the shipped languages, each shown by its own
/// name (the term "Language/Name" on a label beside them), and the pick is kept. The game starts in the kept language,
/// else in the system's when it ships texts for it, else in English.
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class Type;
}

namespace game {

class PopupSetting;

class LanguageChoice final : public engine::Component {
public:
    /// Language codes in the order the arrows step through them.
    std::vector<std::string> languages;
    engine::Handle<PopupSetting> popupSetting;

    static constexpr const char* kFallback = "en";

    static void Describe(engine::Type<LanguageChoice>& type);

    /// The language to start in: the kept one, else the system's, else the fallback, whichever ships texts.
    [[nodiscard]] static std::string StartLanguage();
    /// Loads StartLanguage (the preferences must be open).
    static void UseStartLanguage();

    void Next();
    void Previous();

private:
    void Step(int direction);
};

} // namespace game
