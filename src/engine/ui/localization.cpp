/*
 * Keeps the terms of a language and of a fallback language in one shared state, and turns a term
 * with its parameters into text. A lookup loads the files if needed, tries the language, then the
 * fallback, and ends with the term itself; places in the text found are then filled. Switching the
 * language replaces the terms first and raises the event last, on which LocalizedText components
 * translate their term again. Nothing here takes a lock, so calls belong on one thread.
 */
#include "engine/ui/localization.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {

Event<> Localization::changed;

namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language = "en";
    std::string fallback = "en";
    Terms terms, fallbackTerms;
    bool loaded = false;
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State s;
    return s;
}

// Walks nested maps and joins their keys with slashes: a Title of "Hats" inside Shop becomes
// "Shop/Title" = "Hats". An empty prefix means the top level, where a key gets no leading slash.
void Flatten(const Node& n, const std::string& prefix, Terms& out) {
    if (n.IsMap()) {
        for (const auto& [key, value] : n.Entries())
            Flatten(value, prefix.empty() ? key : prefix + "/" + key, out);
    } else if (n.IsNull()) {
        // A key without a value is a term with empty text: it counts as found, so it causes no
        // fallback and no warning.
        out[prefix] = "";
    } else if (!n.IsSequence()) {
        out[prefix] = n.Scalar();
    } else {
        throw ContentError(n, "a term holds text, not a list");
    }
}

Terms LoadTerms(const std::string& code) {
    std::string path = "text/" + code + ".yaml";
    Terms terms;
    const Node root = ParseYamlFile(Assets::Resolve(path).string(), path);
    // A file that is not a map of terms (torn, or not text at all) would otherwise read as one nameless term.
    if (!root.IsMap()) throw ContentError(root, "a texts file holds terms by name");
    Flatten(root, "", terms);
    return terms;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before loading: when a file throws, the next lookup does not read it again but goes on
    // with the terms at hand.
    s.loaded = true;
    if (Assets::Exists("text/" + s.language + ".yaml")) s.terms = LoadTerms(s.language);
    if (s.fallback != s.language && Assets::Exists("text/" + s.fallback + ".yaml"))
        s.fallbackTerms = LoadTerms(s.fallback);
}

constexpr std::string_view kOneForm = "/one";
constexpr std::string_view kOtherForm = "/other";
constexpr std::string_view kThousandsTerm = "Language/Thousands";
constexpr std::string_view kCountParameter = "value";

/// Digits only (a leading minus allowed), short enough for a long long.
bool WholeNumber(const std::string& text, long long& out) {
    std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // At most fifteen digits, so std::stoll below cannot overflow; an empty text and a lone "-"
    // fail here too.
    if (text.size() <= start || text.size() - start > 15) return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    out = std::stoll(text);
    return true;
}

/// The term's text, or its plural form for the "value" parameter.
const std::string* Find(const Terms& terms, std::string_view term, const Localization::Parameters& parameters) {
    if (auto it = terms.find(term); it != terms.end()) return &it->second;
    long long count = 0;
    auto p =
        std::find_if(parameters.begin(), parameters.end(), [](const auto& kv) { return kv.first == kCountParameter; });
    // In English, "Shop/Coins" with a "value" of "1" is looked up as "Shop/Coins/one"; with "5",
    // "1.5" or no "value" it is "Shop/Coins/other".
    const bool singular = p != parameters.end() && WholeNumber(p->second, count) && Localization::IsSingular(count);
    std::string form = std::string(term) + std::string(singular ? kOneForm : kOtherForm);
    if (auto it = terms.find(form); it != terms.end()) return &it->second;
    // A language that lists no singular still answers with its "other" form.
    if (auto it = terms.find(std::string(term) + std::string(kOtherForm)); it != terms.end()) return &it->second;
    return nullptr;
}

} // namespace

const std::string& Localization::Language() { return S().language; }

void Localization::SetLanguage(const std::string& code) {
    State& s = S();
    Terms terms = LoadTerms(code); // throws before anything changes
    s.language = code;
    s.terms = std::move(terms);
    s.fallbackTerms =
        code != s.fallback && Assets::Exists("text/" + s.fallback + ".yaml") ? LoadTerms(s.fallback) : Terms{};
    // Has to precede the event: listeners call Translate, and EnsureLoaded would otherwise read
    // the files again.
    s.loaded = true;
    s.warned.clear();
    changed.Raise();
}

// Only marks the state, and the next lookup reads the files again. `changed` is not raised, so
// texts on screen stay until their next Refresh.
void Localization::SetFallbackLanguage(const std::string& code) {
    S().fallback = code;
    S().loaded = false;
}

// Looks at the current language alone; a plural term counts by its "other" form.
bool Localization::Has(std::string_view term) {
    EnsureLoaded();
    const Terms& terms = S().terms;
    return terms.contains(term) || terms.contains(std::string(term) + std::string(kOtherForm));
}

std::string Localization::Translate(std::string_view term, const Parameters& parameters) {
    EnsureLoaded();
    State& s = S();
    if (const std::string* found = Find(s.terms, term, parameters)) return Format(*found, parameters);
    bool first = s.warned.emplace(term).second;
    if (const std::string* found = Find(s.fallbackTerms, term, parameters)) {
        if (first) Log::Warn("text: '{}' is missing in '{}'; using '{}'", term, s.language, s.fallback);
        return Format(*found, parameters);
    }
    if (first) Log::Warn("text: no term '{}' in '{}'", term, s.language);
    return std::string(term);
}

// Copies the pattern character by character and swaps in a value where a name matches. Values are
// not scanned again, so braces inside them stay as they are.
std::string Localization::Format(std::string_view pattern, const Parameters& parameters) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view name = pattern.substr(i + 1, close - i - 1);
                auto p = std::find_if(parameters.begin(), parameters.end(),
                                      [&](const auto& kv) { return kv.first == name; });
                if (p != parameters.end()) {
                    long long number = 0;
                    out += WholeNumber(p->second, number) ? Number(number) : p->second;
                    i = close;
                    continue;
                }
            }
        }
        // A "{" without a matching parameter is copied alone and the scan goes on right after it,
        // so in "{a {coins}" the inner place is still filled.
        out += pattern[i];
    }
    return out;
}

std::string Localization::Number(long long value) {
    EnsureLoaded();
    std::string digits = std::to_string(value < 0 ? -value : value);
    const State& s = S();
    auto it = s.terms.find(std::string_view(kThousandsTerm));
    const std::string separator = it != s.terms.end() ? it->second : "";
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right: 12500 has five digits, so the separator goes in
        // before i = 2, where three remain. The test i > 0 keeps 250 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

bool Localization::IsSingular(long long count) {
    const std::string& language = S().language;
    if (language == "fr" || language == "pt") return count == 0 || count == 1;
    return count == 1;
}

void Localization::Reset() {
    State& s = S();
    s = State{};
}

void LocalizedText::Describe(engine::Type<LocalizedText>& type) { type.Field("term", &LocalizedText::term); }

// Only subscribes; the first text comes from OnEnable.
void LocalizedText::Awake() { Localization::changed.Subscribe(this, &LocalizedText::Refresh); }

void LocalizedText::SetTerm(std::string value) {
    term = std::move(value);
    Refresh();
}

// An existing name is overwritten in place, because Format takes the first matching pair and would
// not reach a second one.
void LocalizedText::SetParameter(const std::string& name, std::string value) {
    for (auto& [k, v] : parameters_)
        if (k == name) {
            v = std::move(value);
            Refresh();
            return;
        }
    parameters_.emplace_back(name, std::move(value));
    Refresh();
}

void LocalizedText::Refresh() {
    if (term.empty()) return;
    if (auto* t = GetComponent<Text>()) t->SetText(Localization::Translate(term, parameters_));
}

ENGINE_TYPE(LocalizedText)

} // namespace engine
