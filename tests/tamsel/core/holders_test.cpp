/*
 * Checks three ways to reach shared objects: settings that fall back to a default-built instance,
 * services created on request, and component lookups through the object tree. Settings and
 * services are held per type and outlive a test, so the tests that touch them put them back before
 * ending. The lookup test builds its own small tree in the world, which the fixture empties
 * afterwards.
 */
#include "tamsel/core/base_mono.h"
#include "tamsel/core/holders.h"
#include "tamsel/fixture.h"

namespace {

struct MissingA {
    int level = 3;
};
struct MissingB {
    float speed = 2;
};
struct Counter {
    int n = 0;
};

class Holders : public tamsel_test::FrameworkTest {};

TEST_F(Holders, AMissingSettingsAssetStandsInWithDefaultsAndWarnsOncePerType) {
    const int warnings = engine::Log::WarningCount();
    EXPECT_EQ(Tamsel::ScriptableSettings<MissingA>::Instance().level, 3);
    EXPECT_EQ(&Tamsel::ScriptableSettings<MissingA>::Instance(), &Tamsel::ScriptableSettings<MissingA>::Instance());
    EXPECT_FLOAT_EQ(Tamsel::ScriptableSettings<MissingB>::Instance().speed, 2);
    EXPECT_EQ(engine::Log::WarningCount(), warnings + 2);
    Tamsel::ScriptableSettings<MissingA>::ResetForTests();
    Tamsel::ScriptableSettings<MissingB>::ResetForTests();
}

TEST_F(Holders, ServicesAreMadeOnlyWhenAskedFor) {
    EXPECT_EQ(Tamsel::Service<Counter>::Get(false), nullptr);
    Counter* made = Tamsel::Service<Counter>::Get(true);
    ASSERT_NE(made, nullptr);
    made->n = 5;
    EXPECT_EQ(Tamsel::Service<Counter>::Get(true)->n, 5);
    // Setting null drops the held instance, so the next Get(true) builds a new Counter with n at 0
    // instead of 5.
    Tamsel::Service<Counter>::Set(nullptr);
    EXPECT_EQ(Tamsel::Service<Counter>::Get(false), nullptr);
    EXPECT_EQ(Tamsel::Service<Counter>::Get(true)->n, 0);
    Tamsel::Service<Counter>::Set(nullptr);
}

class Probe final : public Tamsel::Mono {};

TEST_F(Holders, MonoLooksUpActiveComponentsAroundIt) {
    auto& w = engine::World::Main();
    auto& root = w.Create("root");
    auto& top = root.AddComponent<Probe>();
    auto& child = w.Create("child", &root.transform());
    auto& low = child.AddComponent<Probe>();
    auto& hidden = w.Create("hidden", &root.transform());
    hidden.AddComponent<Probe>();
    hidden.SetActive(false);
    // Both directions include the component's own object and list it first.
    EXPECT_EQ(top.ChildrenGets<Probe>(), (std::vector<Probe*>{&top, &low}));
    EXPECT_EQ(low.ParentGets<Probe>(), (std::vector<Probe*>{&low, &top}));
    EXPECT_EQ(top.Get<Probe>(), &top);
    EXPECT_EQ(Tamsel::Mono::Finds<Probe>().size(), 2u);
    EXPECT_NE(Tamsel::Mono::Find<Probe>(), nullptr);
    EXPECT_EQ(low.ParentGet<Probe>(), &low);
}

} // namespace
