/*
 * Chooses the language at start-up and lets the player step through a list of them. StartLanguage
 * takes the first candidate whose text file exists, and Step stores each pick through Data, which
 * is where the next start looks first.
 */
#include "game/screens/settings/language_choice.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/ui/localization.h"
#include "game/screens/screen_actions.h"
#include "game/screens/settings/popup_setting.h"
#include "game/state/data.h"
#include "platform/device/device.h"

#include <algorithm>

namespace game {

namespace {
bool Ships(const std::string& code) { return !code.empty() && engine::Assets::Exists("text/" + code + ".yaml"); }
} // namespace

void LanguageChoice::Describe(engine::Type<LanguageChoice>& type) {
    type.Field("languages", &LanguageChoice::languages)
        .Field("popupSetting", &LanguageChoice::popupSetting)
        .Method("Next", &LanguageChoice::Next)
        .Method("Previous", &LanguageChoice::Previous);
}
ENGINE_TYPE(LanguageChoice, engine::Component)

std::string LanguageChoice::StartLanguage() {
    // A kept language without a text file is passed over: kept "fr" with no file and system "de"
    // with one gives "de".
    for (const std::string& code : {Data::Language(), platform::Device::Language()})
        if (Ships(code)) return code;
    return kFallback;
}

void LanguageChoice::UseStartLanguage() {
    engine::Localization::SetFallbackLanguage(kFallback);
    engine::Localization::SetLanguage(StartLanguage());
}

void LanguageChoice::Next() { Step(1); }
void LanguageChoice::Previous() { Step(-1); }

void LanguageChoice::Step(int direction) {
    if (languages.empty()) return;
    PlayClickSound();
    // A current language that is not in the list counts as the first entry, so Next then picks the
    // second and Previous the last.
    auto at = std::find(languages.begin(), languages.end(), engine::Localization::Language());
    const int count = static_cast<int>(languages.size());
    const int index = at == languages.end() ? 0 : static_cast<int>(at - languages.begin());
    // Adding count keeps the index from going negative, as % keeps the sign in C++: with three
    // languages, stepping back from 0 gives -1, then 2.
    const std::string& code = languages[static_cast<std::size_t>(((index + direction) % count + count) % count)];
    engine::Localization::SetLanguage(code);
    Data::SetLanguage(code);
    if (PopupSetting* popup = popupSetting.Get()) popup->OnChangedLanguage();
}

} // namespace game
