#pragma once
/// Searches over an array sorted ascending by a key. The key of an element comes from `selector`, keys are
/// compared three-way by `comparer` (negative, zero, positive). Reading outside the array is std::out_of_range.
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace Tamsel::BinarySearch {

namespace detail {
template <class T, class S> decltype(auto) KeyAt(std::span<const T> array, int i, S& selector) {
    if (i < 0 || i >= static_cast<int>(array.size())) throw std::out_of_range("the search left the array");
    return selector(array[static_cast<std::size_t>(i)]);
}
} // namespace detail

/// An index whose key equals `key` (with repeated keys, whichever the bisection meets first); -1 for none.
template <std::ranges::contiguous_range R, class K, class S, class C>
[[nodiscard]] int FindFirst(const R& range, const K& key, S selector, C comparer) {
    const std::span array(std::ranges::data(range), std::ranges::size(range));
    int lo = 0, hi = static_cast<int>(array.size()) - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = comparer(detail::KeyAt(array, mid, selector), key);
        if (c == 0) return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

template <std::ranges::contiguous_range R, class S>
[[nodiscard]] int FindFirstIntKey(const R& range, int key, S selector) {
    return FindFirst(range, key, selector, [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; });
}

/// An index in lo..hi-1 whose key equals `key`; otherwise the last one below it (lo - 1 for none) with
/// selectLower, else the first one above it (hi for none). -1 for an empty array.
template <std::ranges::contiguous_range R, class K, class S, class C>
[[nodiscard]] int FindClosest(const R& range, int lo, int hi, const K& key, S selector, C comparer, bool selectLower) {
    const std::span array(std::ranges::data(range), std::ranges::size(range));
    if (array.empty()) return -1;
    int l = lo - 1, h = hi;
    while (h - l >= 2) {
        const int mid = l + (h - l) / 2;
        const int c = comparer(detail::KeyAt(array, mid, selector), key);
        if (c == 0) return mid;
        if (c < 0)
            l = mid;
        else
            h = mid;
    }
    return selectLower ? l : h;
}

namespace detail {
template <class T, class K, class S, class C>
int LowerEdge(std::span<const T> array, int lo, int hi, const K& key, S& selector, C& comparer) {
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (comparer(key, KeyAt(array, mid, selector)) <= 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}
template <class T, class K, class S, class C>
int UpperEdge(std::span<const T> array, int lo, int hi, const K& key, S& selector, C& comparer) {
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (comparer(key, KeyAt(array, mid, selector)) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo == 0 ? 0 : lo - 1;
}
} // namespace detail

/// The lowest index in [lo, hi) whose key equals `key`; -1 for none.
template <std::ranges::contiguous_range R, class K, class S, class C>
[[nodiscard]] int LowerBound(const R& range, int lo, int hi, const K& key, S selector, C comparer) {
    const std::span array(std::ranges::data(range), std::ranges::size(range));
    const int at = detail::LowerEdge(array, lo, hi, key, selector, comparer);
    if (at == -1 || at >= static_cast<int>(array.size())) return -1;
    return comparer(key, detail::KeyAt(array, at, selector)) == 0 ? at : -1;
}

/// The first index in [lo, hi) whose key is not below `key`; the length past the end; -1 when even that key is
/// below.
template <std::ranges::contiguous_range R, class K, class S, class C>
[[nodiscard]] int LowerBoundClosest(const R& range, int lo, int hi, const K& key, S selector, C comparer) {
    const std::span array(std::ranges::data(range), std::ranges::size(range));
    const int at = detail::LowerEdge(array, lo, hi, key, selector, comparer);
    if (at >= static_cast<int>(array.size())) return static_cast<int>(array.size());
    return comparer(key, detail::KeyAt(array, at, selector)) <= 0 ? at : -1;
}

/// The highest index in [lo, hi) whose key equals `key`; -1 for none.
template <std::ranges::contiguous_range R, class K, class S, class C>
[[nodiscard]] int UpperBound(const R& range, int lo, int hi, const K& key, S selector, C comparer) {
    const std::span array(std::ranges::data(range), std::ranges::size(range));
    const int at = detail::UpperEdge(array, lo, hi, key, selector, comparer);
    if (at >= static_cast<int>(array.size())) return -1;
    return comparer(key, detail::KeyAt(array, at, selector)) == 0 ? at : -1;
}

/// The last index whose key is not above `key`; -1 when the first candidate already is above.
template <std::ranges::contiguous_range R, class K, class S, class C>
[[nodiscard]] int UpperBoundClosest(const R& range, int lo, int hi, const K& key, S selector, C comparer) {
    const std::span array(std::ranges::data(range), std::ranges::size(range));
    const int at = detail::UpperEdge(array, lo, hi, key, selector, comparer);
    if (at >= static_cast<int>(array.size())) return static_cast<int>(array.size());
    return comparer(key, detail::KeyAt(array, at, selector)) >= 0 ? at : -1;
}

} // namespace Tamsel::BinarySearch
