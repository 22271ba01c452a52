/*
 * Checks how a singleton service is found, kept and replaced as objects wake, go inactive and are
 * destroyed. Lasting is made persistent and counts its wakes, Local is not kept across scenes, and
 * EarlyReader asks for the service during its own wake. Activation is controlled by hand, because
 * it decides when components wake and which copy a lookup can find.
 */
#include "engine/fixture.h"
#include "game/state/singleton.h"

namespace game {
namespace {

class Lasting final : public SingletonDontDestroy<Lasting> {
public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

class Local final : public Singleton<Local> {};

/// Reads the service from its own wake, as a screen's components do in no fixed order.
class EarlyReader final : public engine::Component {
public:
    Lasting* seen = nullptr;
    void Awake() override { seen = Lasting::Instance(); }
};

using SingletonTest = test::EngineTest;

engine::Object& Make(const char* name) { return engine::World::Main().Create(name); }

TEST_F(SingletonTest, AServiceFoundBeforeItsOwnWakeKeepsItsObject) {
    engine::Object& screen = Make("screen");
    // Held inactive so that both components are in place before either wakes; the reader can then
    // look the service up before the service itself has woken.
    screen.SetActive(false);
    auto& reader = screen.AddComponent<EarlyReader>();
    auto& service = screen.AddComponent<Lasting>();
    screen.SetActive(true);
    Frames(1);
    EXPECT_EQ(reader.seen, &service);
    EXPECT_EQ(Lasting::Instance(), &service);
    EXPECT_FALSE(screen.IsDestroyed());
    EXPECT_EQ(service.awakes, 1);
}

TEST_F(SingletonTest, ASecondLastingCopyDestroysItsOwnObjectAndNeverWakes) {
    auto& first = Make("first").AddComponent<Lasting>();
    engine::Object& second = Make("second");
    auto& copy = second.AddComponent<Lasting>();
    // The copy is switched off as soon as it is added, while its object is gone after the next
    // frame, when the handle turns false.
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(copy.awakes, 0);
    const engine::Handle<engine::Object> gone = &second;
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Lasting::Instance(), &first);
    EXPECT_TRUE(first.object().Persistent());
}

TEST_F(SingletonTest, NoActiveCopyAnswersNothingAndALaterReadSearchesAgain) {
    engine::Object& holder = Make("holder");
    holder.SetActive(false);
    auto& local = holder.AddComponent<Local>();
    // The failed lookup is not remembered, so activating the holder is enough for the next read to
    // succeed.
    EXPECT_EQ(Local::Instance(), nullptr);
    holder.SetActive(true);
    EXPECT_EQ(Local::Instance(), &local);
}

TEST_F(SingletonTest, ADestroyedScreenServiceGivesWayToTheNextActiveOne) {
    auto& gone = Make("gone").AddComponent<Local>();
    engine::Object& spare = Make("spare");
    spare.SetActive(false);
    auto& next = spare.AddComponent<Local>();
    EXPECT_EQ(Local::Instance(), &gone);
    gone.object().DestroyImmediate();
    spare.SetActive(true);
    Frames(1);
    EXPECT_EQ(Local::Instance(), &next);
}

} // namespace
} // namespace game
