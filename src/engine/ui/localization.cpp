#include "engine/ui/localization.h"

#include "engine/content/assets.h"
#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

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

void Flatten(const Node& n, const std::string& prefix, Terms& out) {
    if (n.IsMap()) {
        for (const auto& [key, value] : n.Entries())
            Flatten(value, prefix.empty() ? key : prefix + "/" + key, out);
    } else if (n.IsNull()) {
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
    Flatten(ParseYamlFile(Assets::Resolve(path).string(), path), "", terms);
    return terms;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    s.loaded = true;
    if (Assets::Exists("text/" + s.language + ".yaml")) s.terms = LoadTerms(s.language);
    if (s.fallback != s.language && Assets::Exists("text/" + s.fallback + ".yaml"))
        s.fallbackTerms = LoadTerms(s.fallback);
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
    s.loaded = true;
    s.warned.clear();
    changed.Raise();
}

void Localization::SetFallbackLanguage(const std::string& code) {
    S().fallback = code;
    S().loaded = false;
}

bool Localization::Has(std::string_view term) {
    EnsureLoaded();
    return S().terms.contains(term);
}

std::string Localization::Translate(std::string_view term, const Parameters& parameters) {
    EnsureLoaded();
    State& s = S();
    if (auto it = s.terms.find(term); it != s.terms.end()) return Format(it->second, parameters);
    bool first = s.warned.emplace(term).second;
    if (auto it = s.fallbackTerms.find(term); it != s.fallbackTerms.end()) {
        if (first) Log::Warn("text: '{}' is missing in '{}'; using '{}'", term, s.language, s.fallback);
        return Format(it->second, parameters);
    }
    if (first) Log::Warn("text: no term '{}' in '{}'", term, s.language);
    return std::string(term);
}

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
                    out += p->second;
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

void Localization::Reset() {
    State& s = S();
    s = State{};
}

void LocalizedText::Describe(engine::Type<LocalizedText>& type) { type.Field("term", &LocalizedText::term); }

void LocalizedText::Awake() { Localization::changed.Subscribe(this, &LocalizedText::Refresh); }

void LocalizedText::SetTerm(std::string value) {
    term = std::move(value);
    Refresh();
}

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
