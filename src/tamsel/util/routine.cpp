/*
 * Waits frame by frame and picks indexes by weight. The waits are coroutines that suspend on
 * NextFrame and test their counter or timer after each resume. MagicBag sums its weights once in
 * the constructor; Take draws up to the total and Pick searches the running sums.
 */
#include "tamsel/util/routine.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace Tamsel {

engine::Routine Routine::WaitForFrames(std::int32_t frames) {
    while (frames > 0) {
        --frames;
        co_await engine::NextFrame{};
    }
}

engine::Routine Routine::WaitFor(float seconds) {
    // Tested once a frame, so a wait can overrun: 0.25 seconds with frames of 0.1 ends after the
    // third.
    for (float timer = 0; timer < seconds;) {
        co_await engine::NextFrame{};
        timer += engine::Clock::Main().DeltaTime();
    }
}

engine::Routine Routine::WaitForUnscaled(float seconds) {
    for (float timer = 0; timer < seconds;) {
        co_await engine::NextFrame{};
        timer += engine::Clock::Main().UnscaledDeltaTime();
    }
}

MagicBag::MagicBag(std::vector<float> weights) : _weights(std::move(weights)) {
    _cumulativeWeights.reserve(_weights.size());
    for (float w : _weights) {
        _totalWeight += w;
        // Weights 1, 2, 3 are stored as 1, 3, 6, the upper end of each index's share.
        _cumulativeWeights.push_back(_totalWeight);
    }
}

std::int32_t MagicBag::Take() const { return Pick(engine::Random::Main().Range(0.f, _totalWeight)); }

// Binary search over those ends. With 1, 3, 6 a draw of 2 stops at index 1, as it lies between 1
// and 3; a draw of 5 moves low to 2 and leaves the loop.
std::int32_t MagicBag::Pick(float draw) const {
    const auto last = static_cast<std::int32_t>(_cumulativeWeights.size()) - 1;
    std::int32_t low = 0, high = last;
    while (low < high) {
        const std::int32_t mid = (low + high) / 2;
        const auto m = static_cast<std::size_t>(mid);
        if (draw > _cumulativeWeights[m]) {
            low = mid + 1;
            continue;
        }
        const float lower = mid == 0 ? 0.f : _cumulativeWeights[m - 1];
        if (draw >= lower) return mid;
        high = mid;
    }
    // mid stays below high, so the loop does not test the last index itself; draws in its share
    // end here. An empty bag has last at -1 and skips the loop.
    return last;
}

} // namespace Tamsel
