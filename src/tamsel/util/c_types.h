#pragma once
/// Stepping and parsing registered enums, attributes attached to registered types, copies of registered objects
/// and swapping two preferences.
#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Tamsel::C {

namespace detail {
/// A registered enum's values, each once, ordered as unsigned numbers (negative values last).
std::vector<long long> EnumValues(const engine::EnumInfo& info);
bool ParseEnumText(const engine::EnumInfo& info, std::string_view text, long long& value);
std::vector<std::any>& AttributesOf(const engine::TypeInfo& type);
template <class T> void SwapPreferences(std::string_view keyA, std::string_view keyB);
class SelfRemap final : public engine::RemapContext {
public:
    [[nodiscard]] engine::Tracked* Map(engine::Tracked* original) const override { return original; }
};
} // namespace detail

/// The member after `val` in value order, the first after the last; `val` itself when it is no member; zero for
/// an enum without registered members.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] E GetNextEnum(E val) {
    const std::vector<long long> values = detail::EnumValues(engine::EnumStorage<E>());
    if (values.empty()) return E{};
    const auto at = std::find(values.begin(), values.end(), static_cast<long long>(val));
    if (at == values.end()) return val;
    return static_cast<E>(at + 1 == values.end() ? values.front() : *(at + 1));
}
template <class E>
requires std::is_enum_v<E>
void ShiftEnum(E& val) { val = GetNextEnum(val); }

/// A member name (exact case), several names joined by commas (their bits combined), or a number; zero for
/// anything else. Never throws.
template <class E>
requires std::is_enum_v<E>
[[nodiscard]] E ParseEnumType(std::string_view value) {
    long long v = 0;
    return detail::ParseEnumText(engine::EnumStorage<E>(), value, v) ? static_cast<E>(v) : E{};
}

/// Attaches an attribute of kind A to a registered type; a type may carry several.
template <class A> void AttachAttribute(const engine::TypeInfo& type, A attribute) {
    detail::AttributesOf(type).emplace_back(std::move(attribute));
}
/// The type's first attribute of kind A, or its ancestors' too with `inherit`; null for none.
template <class A> [[nodiscard]] const A* GetAttribute(const engine::TypeInfo& type, bool inherit = false) {
    for (const engine::TypeInfo* t = &type; t; t = inherit ? t->Base() : nullptr)
        for (const std::any& a : detail::AttributesOf(*t))
            if (const A* found = std::any_cast<A>(&a)) return found;
    return nullptr;
}
template <class A> [[nodiscard]] bool HasAttribute(const engine::TypeInfo& type, bool inherit) {
    return GetAttribute<A>(type, inherit) != nullptr;
}

/// A field-by-field copy of a registered object, of the same concrete type: what the fields refer to is
/// shared, not copied. Null for null. A component comes back on no object.
template <class T> [[nodiscard]] std::unique_ptr<T> Clone(const T* object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        const engine::TypeInfo* type = engine::Registry::ForClass(std::type_index(typeid(*object)));
        if (!type || !type->CanMake()) throw std::invalid_argument("object: not a registered, makeable type");
        std::unique_ptr<engine::Component> copy = type->MakeComponent();
        auto* from = const_cast<engine::Component*>(static_cast<const engine::Component*>(object));
        const detail::SelfRemap remap;
        type->ForEachField([&](const engine::FieldInfo& f) { f.copy(f.address(copy.get()), f.address(from), remap); });
        return std::unique_ptr<T>(dynamic_cast<T*>(copy.release()));
    } else {
        return std::make_unique<T>(*object);
    }
}

/// Exchanges the values of two preferences read as T (an integer, a real or a text); for any other T nothing.
/// Both keys exist afterwards; an absent one counts as 0 or the empty text.
template <class T> void SwapPlayerPrefs(std::string_view keyA, std::string_view keyB) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>)
        detail::SwapPreferences<T>(keyA, keyB);
}

} // namespace Tamsel::C
