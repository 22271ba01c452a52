#pragma once
/// Random picks from collections, drawn from the engine's one random source.
#include "engine/core/random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Tamsel::C {

/// A uniformly random element; an empty collection gives the empty value and draws nothing.
template <class T> [[nodiscard]] T PickRandom(const std::vector<T>& collection) {
    if (collection.empty()) return T{};
    return collection[static_cast<std::size_t>(engine::Random::Main().Range(0, static_cast<int>(collection.size())))];
}

/// The element and its index; an empty collection gives (empty value, -1), after the draw.
template <class T> [[nodiscard]] std::pair<T, std::int32_t> PickRandomWithIndex(const std::vector<T>& collection) {
    const int index = engine::Random::Main().Range(0, static_cast<int>(collection.size()));
    if (collection.empty()) return {T{}, -1};
    return {collection[static_cast<std::size_t>(index)], index};
}

} // namespace Tamsel::C
