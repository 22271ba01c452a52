#pragma once
/// Terms in the player's language, from content/text/<language>.yaml (nested maps give "Shop/Title" terms).
/// Parameters fill "{name}" places:
///
///     Localization::Translate("Daily/Reward", {{"coins", "250"}});   // "Day 3: {coins} coins" -> "Day 3: 250 coins"
///
/// A term missing from the language falls back to the fallback language, then to the term itself, with a
/// warning each time it is first missed.
///
/// A term may be a map of plural forms, `one` and `other`; the parameter "value" picks the form by the
/// language's rule (French and Portuguese count 0 as one). Whole-number parameters are written with the
/// language's thousands separator, the term "Language/Thousands" (none when the language has no such term).
#include "engine/core/event.h"
#include "engine/ui/text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Localization {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Raised after the language changed and its terms are loaded.
    static Event<> changed;

    [[nodiscard]] static const std::string& Language();
    /// Loads the language's terms; an unknown language is a ContentError and keeps the current one.
    static void SetLanguage(const std::string& code);
    static void SetFallbackLanguage(const std::string& code);
    [[nodiscard]] static bool Has(std::string_view term);
    [[nodiscard]] static std::string Translate(std::string_view term, const Parameters& parameters = {});
    /// Fills "{name}" places; places without a parameter stay as written.
    [[nodiscard]] static std::string Format(std::string_view pattern, const Parameters& parameters);
    /// A whole number as the current language writes it ("12,500", "12.500", "12 500").
    [[nodiscard]] static std::string Number(long long value);
    /// Whether `count` takes the singular form in the current language.
    [[nodiscard]] static bool IsSingular(long long count);
    /// Forgets loaded terms (tests).
    static void Reset();
};

/// Shows a term on the Text beside it, again whenever the language changes.
class LocalizedText final : public Component {
public:
    std::string term;
    static void Describe(engine::Type<LocalizedText>& type);

    void SetTerm(std::string value);
    void SetParameter(const std::string& name, std::string value);
    void Refresh();

    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    Localization::Parameters parameters_;
};

} // namespace engine
