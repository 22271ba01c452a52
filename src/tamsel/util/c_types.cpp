#include "tamsel/util/c_types.h"

#include "engine/storage/preferences.h"

#include <map>

namespace Tamsel::C {

namespace detail {

std::vector<long long> EnumValues(const engine::EnumInfo& info) {
    std::vector<long long> values;
    for (const auto& [name, value] : info.members)
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    std::sort(values.begin(), values.end(), [](long long a, long long b) {
        return static_cast<unsigned long long>(a) < static_cast<unsigned long long>(b);
    });
    return values;
}

bool ParseEnumText(const engine::EnumInfo& info, std::string_view text, long long& value) {
    auto trim = [](std::string_view t) {
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        return t;
    };
    const std::string_view whole = trim(text);
    if (whole.empty()) return false;
    long long number = 0;
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), number);
    if (error == std::errc() && end == whole.data() + whole.size()) {
        value = number;
        return true;
    }
    long long combined = 0;
    for (std::size_t start = 0;;) {
        const std::size_t comma = whole.find(',', start);
        const std::string_view name =
            trim(whole.substr(start, comma == std::string_view::npos ? comma : comma - start));
        const auto member =
            std::find_if(info.members.begin(), info.members.end(), [&](const auto& m) { return m.first == name; });
        if (member == info.members.end()) return false;
        combined |= member->second;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    value = combined;
    return true;
}

std::vector<std::any>& AttributesOf(const engine::TypeInfo& type) {
    static std::map<const engine::TypeInfo*, std::vector<std::any>> attributes;
    return attributes[&type];
}

template <class T> void SwapPreferences(std::string_view keyA, std::string_view keyB) {
    using P = engine::Preferences;
    if constexpr (std::is_same_v<T, int>) {
        const int a = P::GetInt(keyA);
        P::SetInt(keyA, P::GetInt(keyB));
        P::SetInt(keyB, a);
    } else if constexpr (std::is_same_v<T, float>) {
        const float a = P::GetFloat(keyA);
        P::SetFloat(keyA, P::GetFloat(keyB));
        P::SetFloat(keyB, a);
    } else if constexpr (std::is_same_v<T, std::string>) {
        const std::string a = P::GetString(keyA);
        P::SetString(keyA, P::GetString(keyB));
        P::SetString(keyB, a);
    }
}

template void SwapPreferences<int>(std::string_view, std::string_view);
template void SwapPreferences<float>(std::string_view, std::string_view);
template void SwapPreferences<std::string>(std::string_view, std::string_view);

} // namespace detail

} // namespace Tamsel::C
