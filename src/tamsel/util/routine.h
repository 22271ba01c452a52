#pragma once
/// Small tools of the framework: frame waits, a weighted random picker, a pair of whole numbers and a text tag.
#include "engine/core/routine.h"

#include <cstdint>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel {

/// Waits to await inside a routine. A wait of nothing ends without waiting a frame, and the frame in which a
/// wait starts does not count.
struct Routine {
    [[nodiscard]] static engine::Routine WaitForFrames(std::int32_t frames);
    /// Until that much scaled time has passed; it keeps waiting while the game's time scale is 0.
    [[nodiscard]] static engine::Routine WaitFor(float seconds);
    [[nodiscard]] static engine::Routine WaitForUnscaled(float seconds);
};

/// Picks indexes at random, each with a chance in proportion to its weight. Weights must not be negative.
class MagicBag {
public:
    explicit MagicBag(std::vector<float> weights);
    /// Over the weights the selector gives each item; Take answers indexes into the items.
    template <std::ranges::input_range R, class Selector> MagicBag(const R& items, Selector&& selector)
        : MagicBag(Weights(items, selector)) {}

    /// A random index; -1 for a bag without weights.
    [[nodiscard]] std::int32_t Take() const;
    /// The index a draw between 0 and the total weight picks.
    [[nodiscard]] std::int32_t Pick(float draw) const;
    [[nodiscard]] float TotalWeight() const { return _totalWeight; }

private:
    template <class R, class Selector> static std::vector<float> Weights(const R& items, Selector& selector) {
        std::vector<float> w;
        for (const auto& item : items)
            w.push_back(static_cast<float>(selector(item)));
        return w;
    }
    std::vector<float> _weights;
    std::vector<float> _cumulativeWeights;
    float _totalWeight = 0;
};

/// Two whole numbers, in no particular order.
struct IntRange {
    std::int32_t start = 0;
    std::int32_t end = 0;
    IntRange() = default;
    IntRange(std::int32_t start_, std::int32_t end_) : start(start_), end(end_) {}
    friend bool operator==(const IntRange&, const IntRange&) = default;
};

/// A text tag for a type (see C::AttachAttribute).
class IdentificateAttribute {
public:
    explicit IdentificateAttribute(std::string value) : Value(std::move(value)) {}
    const std::string Value;
};

} // namespace Tamsel
