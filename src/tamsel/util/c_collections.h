#pragma once
/// The framework's container helpers: emptiness and equality, look-ups, stable sorts, swaps, fills, slices,
/// dictionary helpers and sequences. They work on any standard container of the right shape; random picks and
/// shuffles are in c_random.h. Ranges outside a container are std::out_of_range, nothing is logged.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tamsel::C {

/// True for a missing or empty container (a dictionary without keys included).
template <std::ranges::sized_range R> [[nodiscard]] bool IsNullOrEmpty(const R* source) {
    return !source || std::ranges::empty(*source);
}
template <std::ranges::sized_range R> [[nodiscard]] bool IsNullOrEmpty(const R& source) {
    return std::ranges::empty(source);
}

/// Element by element; two missing lists are equal, a missing and an empty one are not.
template <std::ranges::sized_range R> [[nodiscard]] bool Equal(const R* source, const R* target) {
    if (!source || !target) return !source && !target;
    return std::ranges::equal(*source, *target);
}
template <std::ranges::sized_range R> [[nodiscard]] bool Equal(const R& source, const R& target) {
    return Equal(&source, &target);
}

/// The first index holding `item`; -1 for none.
template <std::ranges::random_access_range R, class T> [[nodiscard]] int IndexOf(const R& source, const T& item) {
    const auto it = std::ranges::find(source, item);
    return it == std::ranges::end(source) ? -1 : static_cast<int>(it - std::ranges::begin(source));
}

/// The last element; an empty list is std::out_of_range.
template <class List> [[nodiscard]] decltype(auto) Last(List& list) {
    if (list.empty()) throw std::out_of_range("the list is empty");
    return list[list.size() - 1];
}

/// Each element in index order, the count read again before each step: what the action appends is visited,
/// what it removes shortens the walk. The action gets a copy, as it may change the list.
template <class List, class F> void ForEach(List* source, F&& action) {
    if (!source) return;
    for (std::size_t i = 0; i < source->size(); ++i) {
        auto element = (*source)[i];
        action(element);
    }
}
template <class List, class F> void ForEach(List& source, F&& action) { ForEach(&source, std::forward<F>(action)); }

/// Removes and returns the first element an enumeration of the set yields. An empty set is
/// std::invalid_argument.
template <class Set> [[nodiscard]] typename Set::value_type Pop(Set& set) {
    if (set.empty()) throw std::invalid_argument("HashSet must not be empty.");
    auto it = set.begin();
    typename Set::value_type element = *it;
    set.erase(it);
    return element;
}

/// Sorts `count` elements from `index` (a count below 1: to the end) by a three-way `compare`, stably, in
/// place. Quadratic; an already sorted range costs one pass.
template <class List, class Compare> void Sort(List& list, Compare&& compare, int index = 0, int count = 0) {
    if (count < 1) count = static_cast<int>(list.size()) - index;
    if (count - 1 < 1) return;
    if (index < 0 || static_cast<std::size_t>(index + count) > list.size())
        throw std::out_of_range("the range leaves the list");
    int end = index + count;
    for (int pass = 0; pass < count - 1; ++pass) {
        if (--end <= index) return;
        bool swapped = false;
        for (int j = index; j < end; ++j) {
            auto& a = list[static_cast<std::size_t>(j)];
            auto& b = list[static_cast<std::size_t>(j + 1)];
            if (compare(a, b) > 0) {
                std::swap(a, b);
                swapped = true;
            }
        }
        if (!swapped) return;
    }
}

/// Exchanges two elements; nothing when the indexes are equal or either lies outside.
template <std::ranges::random_access_range R> void Swap(R&& source, int oldIndex, int newIndex) {
    const auto n = static_cast<int>(std::ranges::size(source));
    if (oldIndex < 0 || newIndex < 0 || oldIndex == newIndex || oldIndex >= n || newIndex >= n) return;
    auto first = std::ranges::begin(source);
    std::ranges::iter_swap(first + oldIndex, first + newIndex);
}

/// Stores `value` from `index` for `count` elements (a count below 1: to the end).
template <std::ranges::random_access_range R, class T = std::ranges::range_value_t<R>>
void SetValues(R&& array, const T& value = {}, int index = 0, int count = 0) {
    const auto n = static_cast<int>(std::ranges::size(array));
    const int end = count < 1 ? n : index + count;
    auto first = std::ranges::begin(array);
    for (int i = index; i < end; ++i) {
        if (i < 0 || i >= n) throw std::out_of_range("the range leaves the array");
        first[i] = value;
    }
}

/// Stores `value` in rows beginRow..endRow and columns beginCol..endCol of a two-dimensional array, ends
/// included; an end of 0 or below means the last row (column).
template <class Grid, class T> void SetValues2D(Grid& array, const T& value, int beginRowIndex = 0,
                                                int beginColIndex = 0, int endRowIndex = 0, int endColIndex = 0) {
    const auto rows = static_cast<int>(std::ranges::size(array));
    const auto cols = rows == 0 ? 0 : static_cast<int>(std::ranges::size(array[0]));
    if (endRowIndex <= 0) endRowIndex = rows - 1;
    if (endColIndex <= 0) endColIndex = cols - 1;
    for (int r = beginRowIndex; r <= endRowIndex; ++r)
        for (int c = beginColIndex; c <= endColIndex; ++c) {
            if (r < 0 || r >= rows || c < 0 || c >= cols) throw std::out_of_range("the cell leaves the array");
            array[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = value;
        }
}

/// Cuts the list to `newSize` or appends `newValue` up to it; a negative size is std::out_of_range and
/// changes nothing.
template <class List, class T = typename List::value_type>
void Resize(List& list, int newSize, const T& newValue = {}) {
    if (newSize < 0) throw std::out_of_range("a negative size");
    list.resize(static_cast<std::size_t>(newSize), newValue);
}

/// `count` elements from `start`; a negative count is std::invalid_argument, a range outside
/// std::out_of_range.
template <std::ranges::random_access_range R>
[[nodiscard]] std::vector<std::ranges::range_value_t<R>> Sub(const R& source, int start, int count) {
    if (count < 0) throw std::invalid_argument("a negative count");
    if (start < 0 || start + count > static_cast<int>(std::ranges::size(source)))
        throw std::out_of_range("the range leaves the array");
    auto first = std::ranges::begin(source) + start;
    return {first, first + count};
}

// Dictionaries.
/// Adds the entry when the key is absent; false, and no change, when it is there.
template <class Map, class K, class V> bool Add(Map& dictionary, K&& key, V&& value) {
    return dictionary.try_emplace(std::forward<K>(key), std::forward<V>(value)).second;
}
template <class Map, class K> [[nodiscard]] typename Map::mapped_type
Get(const Map& source, const K& key, const typename Map::mapped_type& defaultValue = {}) {
    const auto it = source.find(key);
    return it == source.end() ? defaultValue : it->second;
}
template <class Map, class K> [[nodiscard]] typename Map::mapped_type
GetOrDefault(const Map& dictionary, const K& key, const typename Map::mapped_type& defaultOverride = {}) {
    return Get(dictionary, key, defaultOverride);
}
/// As Get; a missing dictionary gives the empty value too.
template <class Map, class K> [[nodiscard]] typename Map::mapped_type GetNullable(const Map* source, const K& key) {
    return source ? Get(*source, key) : typename Map::mapped_type{};
}
/// The stored value; when it is absent or empty, `newValue()` is stored and returned.
template <class Map, class K, class F> typename Map::mapped_type& Ensure(Map& source, const K& key, F&& newValue) {
    auto& slot = source[key];
    if (!slot) slot = newValue();
    return slot;
}
/// The list stored under the key, an empty one stored first when there is none.
template <class Map, class K> typename Map::mapped_type& EnsureList(Map& source, const K& key) { return source[key]; }
/// The key of the first entry, in the dictionary's order, holding `value`; the empty key for none.
template <class Map, class V> [[nodiscard]] typename Map::key_type GetKeyForValue(const Map& dict, const V& value) {
    for (const auto& [k, v] : dict)
        if (v == value) return k;
    return {};
}
/// Pairs keys and values by index. Different lengths and a repeated key are std::invalid_argument.
template <class Map, std::ranges::sized_range Keys, std::ranges::sized_range Values>
[[nodiscard]] Map MakeDictionary(const Keys& keys, const Values& values) {
    if (std::ranges::size(keys) != std::ranges::size(values))
        throw std::invalid_argument("Size keys and size values diffirent!");
    Map out;
    auto v = std::ranges::begin(values);
    for (const auto& k : keys) {
        if (!out.emplace(k, *v).second)
            throw std::invalid_argument("An item with the same key has already been added.");
        ++v;
    }
    return out;
}

// Sequences.
/// A view of a sized range, or a copy of a range that cannot say its size (read once).
template <std::ranges::input_range R> [[nodiscard]] auto Materialize(R&& source) {
    if constexpr (std::ranges::sized_range<R>)
        return std::views::all(std::forward<R>(source));
    else
        return std::vector<std::ranges::range_value_t<R>>(std::ranges::begin(source), std::ranges::end(source));
}
/// The count of a range that knows it without being read; none otherwise.
template <std::ranges::range R> [[nodiscard]] std::optional<std::size_t> CountIfMaterialized(const R& source) {
    if constexpr (std::ranges::sized_range<const R>)
        return std::ranges::size(source);
    else
        return std::nullopt;
}

} // namespace Tamsel::C
