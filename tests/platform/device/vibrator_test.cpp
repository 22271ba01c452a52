/*
 * Checks that vibrations of positive length are announced to subscribers, in order, while zero and
 * negative lengths are not.
 */
#include "engine/fixture.h"
#include "platform/device/vibrator.h"

#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::Vibrator;

class VibratorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Vibrator::vibrated.Subscribe(engine::Forever(),
                                     [this](std::chrono::milliseconds length) { heard.push_back(length); });
    }
    void TearDown() override {
        // The subscription captures this fixture's address, so it has to end before the fixture
        // does.
        Vibrator::vibrated.UnsubscribeAll(engine::Forever());
        EngineTest::TearDown();
    }
    std::vector<std::chrono::milliseconds> heard;
};

TEST_F(VibratorTest, EveryBuzzIsHeardAndHarmlessWithoutADevice) {
    Vibrator::Vibrate();
    Vibrator::Vibrate(50ms);
    Vibrator::Vibrate(100ms);
    Vibrator::Vibrate(0ms);
    Vibrator::Vibrate(-5ms);
    // Five calls leave three entries, since 0ms and -5ms announce nothing.
    EXPECT_EQ(heard, (std::vector{Vibrator::kDefaultLength, 50ms, 100ms}));
}

} // namespace
