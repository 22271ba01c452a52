#include "engine/core/event.h"
#include "engine/fixture.h"
#include "engine/scene/component.h"

#include <vector>

namespace {

using EventTest = test::EngineTest;

struct Ear : engine::Tracked {
    std::vector<int> heard;
    engine::Event<int>* event = nullptr;
    Ear* other = nullptr;
    void Hear(int v) { heard.push_back(v); }
    void HearAndSubscribeOther(int v) {
        heard.push_back(v);
        event->Subscribe(other, &Ear::Hear);
    }
    void HearAndUnsubscribeOther(int v) {
        heard.push_back(v);
        event->Unsubscribe(other, &Ear::Hear);
    }
    void HearAndRaiseAgain(int v) {
        heard.push_back(v);
        if (v == 1) event->Raise(2);
    }
};

TEST_F(EventTest, HandlersAddedDuringARaiseWaitForTheNextOne) {
    engine::Event<int> e;
    Ear a, b;
    a.event = &e;
    a.other = &b;
    e.Subscribe(&a, &Ear::HearAndSubscribeOther);
    e.Raise(1);
    EXPECT_TRUE(b.heard.empty());
    e.Raise(2);
    EXPECT_EQ(b.heard, std::vector<int>{2});
}

TEST_F(EventTest, HandlersRemovedDuringARaiseStillHearIt) {
    engine::Event<int> e;
    Ear a, b;
    a.event = &e;
    a.other = &b;
    e.Subscribe(&a, &Ear::HearAndUnsubscribeOther);
    e.Subscribe(&b, &Ear::Hear);
    e.Raise(1);
    EXPECT_EQ(b.heard, std::vector<int>{1});
    e.Raise(2);
    EXPECT_EQ(b.heard, std::vector<int>{1});
}

TEST_F(EventTest, DuplicatesRunTwiceAndRemovalTakesOne) {
    engine::Event<int> e;
    Ear a;
    e.Subscribe(&a, &Ear::Hear);
    e.Subscribe(&a, &Ear::Hear);
    e.Raise(1);
    e.Unsubscribe(&a, &Ear::Hear);
    e.Raise(2);
    EXPECT_EQ(a.heard, (std::vector<int>{1, 1, 2}));
}

TEST_F(EventTest, RaisesNestInSubscriptionOrder) {
    engine::Event<int> e;
    Ear a, b;
    a.event = &e;
    e.Subscribe(&a, &Ear::HearAndRaiseAgain);
    e.Subscribe(&b, &Ear::Hear);
    e.Raise(1);
    EXPECT_EQ(a.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.heard, (std::vector<int>{2, 1}));
}

TEST_F(EventTest, ACallableLivesAsLongAsItsOwner) {
    engine::Event<> e;
    int calls = 0;
    {
        Ear owner;
        e.Subscribe(owner, [&calls] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.HasSubscribers());
}

} // namespace

namespace {

// Compacting drops the entries of owners that died too, so removing one entry can shrink the list by several.
TEST_F(EventTest, UnsubscribingAllOfAnOwnerBehindDeadOwnersRemovesExactlyItsOwn) {
    engine::Event<int> e;
    Ear stays, leaves;
    {
        Ear gone1, gone2;
        e.Subscribe(&gone1, &Ear::Hear);
        e.Subscribe(&gone2, &Ear::Hear);
    }
    e.Subscribe(&stays, &Ear::Hear);
    e.Subscribe(&leaves, &Ear::Hear);
    e.Subscribe(&leaves, &Ear::Hear);
    e.UnsubscribeAll(leaves);
    e.Raise(5);
    EXPECT_EQ(stays.heard, std::vector<int>{5});
    EXPECT_TRUE(leaves.heard.empty());
    e.Clear();
    e.Raise(6);
    EXPECT_EQ(stays.heard, std::vector<int>{5});
}

} // namespace
