// The hub's feature buttons in the whole game: a button shows its level pill and its padlock only while it cannot
// be pressed, so an opened feature carries no empty pill and a closed one always says when it opens.
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "level_play.h"

#include <gtest/gtest.h>
#include <string>

namespace test {
namespace {

struct HubCase {
    int level;
    int openButtons; // of the nine buttons with a level lock
};

class HubLocks : public LevelPlay, public ::testing::WithParamInterface<HubCase> {
protected:
    void SetUp() override {
        SetUpProfile();
        playtest::HostOptions narrow;
        narrow.width = 442;
        narrow.height = 960;
        StartHost(narrow);
    }
};

bool Shows(engine::Transform& button, const char* child) {
    engine::Transform* part = button.Find(child);
    return part && part->object().ActiveInHierarchy();
}

TEST_P(HubLocks, AButtonShowsItsLevelPillAndPadlockOnlyWhileItCannotBePressed) {
    ASSERT_FALSE(host->SetPreference("DONE_INTRO_Intro", "1"));
    ASSERT_FALSE(host->SetPreference("INDEX_LEVEL_CURRENT", std::to_string(GetParam().level)));
    ASSERT_FALSE(host->Launch());
    Seconds(8);
    engine::Object* home = engine::World::Main().FindObject("PopupHome");
    ASSERT_NE(home, nullptr);
    int open = 0;
    for (const char* column : {"Left", "Right"}) {
        engine::Transform* buttons = home->transform().Find(column);
        ASSERT_NE(buttons, nullptr) << column;
        for (engine::Transform* button : buttons->Children()) {
            const auto* press = button->object().GetComponent<engine::Button>();
            if (!press || button->object().Name() == "Event") continue; // the event has its own gate
            const std::string name = button->object().Name();
            EXPECT_EQ(Shows(*button, "LockText"), !press->interactable) << name << " at level " << GetParam().level;
            if (press->interactable) {
                EXPECT_FALSE(Shows(*button, "Lock")) << name;
            }
            open += press->interactable ? 1 : 0;
        }
    }
    EXPECT_EQ(open, GetParam().openButtons);
}

// Level 5 opens daily and rank; 31 all but the wheel, the accessories and the challenge; 65 everything.
INSTANTIATE_TEST_SUITE_P(Levels, HubLocks, ::testing::Values(HubCase{5, 2}, HubCase{31, 6}, HubCase{65, 9}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
} // namespace test
