#pragma once
/// Random picks, removals and the cyclic shuffle over containers, drawn from the engine's one random source.
#include "engine/core/random.h"

#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

namespace Tamsel::C {

namespace detail {
inline int DrawIndex(std::size_t count) { return engine::Random::Main().Range(0, static_cast<int>(count)); }
} // namespace detail

/// A uniformly random element; an empty collection gives the empty value and draws nothing.
template <std::ranges::random_access_range R>
[[nodiscard]] std::ranges::range_value_t<R> PickRandom(const R& collection) {
    if (std::ranges::empty(collection)) return {};
    return std::ranges::begin(collection)[detail::DrawIndex(std::ranges::size(collection))];
}

/// The element and its index; an empty collection gives (empty value, -1), after the draw.
template <std::ranges::random_access_range R>
[[nodiscard]] std::pair<std::ranges::range_value_t<R>, std::int32_t> PickRandomWithIndex(const R& collection) {
    const int index = detail::DrawIndex(std::ranges::size(collection));
    if (std::ranges::empty(collection)) return {{}, -1};
    return {std::ranges::begin(collection)[index], index};
}

/// Removes a uniformly random element and returns it; an empty list gives the empty value.
template <class List> [[nodiscard]] typename List::value_type PopRandom(List& collection) {
    if (collection.empty()) return {};
    const auto at = collection.begin() + detail::DrawIndex(collection.size());
    typename List::value_type element = std::move(*at);
    collection.erase(at);
    return element;
}

/// The removed element and the index it had; an empty list gives (empty value, 0).
template <class List>
[[nodiscard]] std::pair<typename List::value_type, std::int32_t> PopRandomWithIndex(List& collection) {
    if (collection.empty()) return {{}, 0};
    const int index = detail::DrawIndex(collection.size());
    typename List::value_type element = std::move(collection[static_cast<std::size_t>(index)]);
    collection.erase(collection.begin() + index);
    return {std::move(element), index};
}

/// A cyclic shuffle: the elements form one cycle, so with two or more none keeps its place. Fewer than two
/// elements draw nothing.
template <std::ranges::random_access_range R> void Shuffle(R&& source) {
    const auto n = static_cast<int>(std::ranges::size(source));
    auto first = std::ranges::begin(source);
    for (int i = n - 1; i >= 1; --i)
        std::ranges::iter_swap(first + engine::Random::Main().Range(0, i), first + i);
}

/// A new dictionary with the same entries, inserted in the order of a cyclic shuffle; the source is untouched.
/// Only a dictionary that keeps insertion order shows that order.
template <class Map>
requires requires { typename Map::mapped_type; }
[[nodiscard]] Map Shuffle(const Map& source) {
    std::vector<typename Map::key_type> keys;
    std::vector<typename Map::mapped_type> values;
    for (const auto& [k, v] : source) {
        keys.push_back(k);
        values.push_back(v);
    }
    for (int i = static_cast<int>(keys.size()) - 1; i >= 1; --i) {
        const int k = engine::Random::Main().Range(0, i);
        std::swap(keys[static_cast<std::size_t>(k)], keys[static_cast<std::size_t>(i)]);
        std::swap(values[static_cast<std::size_t>(k)], values[static_cast<std::size_t>(i)]);
    }
    Map out;
    for (std::size_t i = 0; i < keys.size(); ++i)
        out.emplace(std::move(keys[i]), std::move(values[i]));
    return out;
}

} // namespace Tamsel::C
