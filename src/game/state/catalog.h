#pragma once
/// The look-ups and picks that every catalog shares. Lists keep the designer's order, which settles every
/// "first"; a pick draws uniformly from the game's one random source.
#include "tamsel/util/c_random.h"

#include <vector>

namespace game::catalog {

/// The first record that matches, or nullptr.
template <class R, class P> R* First(std::vector<R>& list, P&& matches) {
    for (R& r : list)
        if (matches(r)) return &r;
    return nullptr;
}
template <class R, class P> const R* First(const std::vector<R>& list, P&& matches) {
    for (const R& r : list)
        if (matches(r)) return &r;
    return nullptr;
}

/// Every record that matches, in list order.
template <class R, class P> std::vector<const R*> Where(const std::vector<R>& list, P&& matches) {
    std::vector<const R*> out;
    for (const R& r : list)
        if (matches(r)) out.push_back(&r);
    return out;
}

template <class R, class P> int Count(const std::vector<R>& list, P&& matches) {
    int n = 0;
    for (const R& r : list)
        n += matches(r) ? 1 : 0;
    return n;
}

/// One candidate drawn uniformly; nullptr when there is none.
template <class R> const R* Pick(const std::vector<const R*>& candidates) { return Tamsel::C::PickRandom(candidates); }

} // namespace game::catalog
