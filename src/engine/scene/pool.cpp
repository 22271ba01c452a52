/*
 * Recycles instances of an original object instead of creating and destroying them. Spawn takes a
 * free instance or instantiates a new one and records its origin; Despawn uses that record to find
 * the list it goes back to, at once or through a pending queue that an Update hook empties. Free
 * instances sit switched off under one persistent, inactive holder. Everything refers to instances
 * through handles, so one destroyed elsewhere drops out when its entry is next looked at.
 */
#include "engine/scene/pool.h"

#include "engine/content/templates.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {
namespace {

struct PendingReturn {
    Handle<Object> instance;
    double due = 0;
};

struct Pools {
    std::map<const Object*, std::vector<Handle<Object>>> free;
    struct Origin {
        Handle<Object> instance;
        Handle<Object> original;
    };
    std::map<const Object*, Origin> originOf; // by instance; the handles tell a reused address apart
    std::vector<PendingReturn> pending;
    Handle<Object> holder;
    bool hooked = false;
};

Pools& P() {
    static Pools p;
    return p;
}

Transform& Holder() {
    Pools& p = P();
    // The holder is made on first use, and again if the earlier one has been destroyed.
    if (!p.holder) {
        Object& h = World::Main().Create("[Pool]");
        h.SetPersistent(true);
        // An inactive holder keeps whatever is parented under it inactive as well.
        h.SetActive(false);
        p.holder = &h;
    }
    return p.holder->transform();
}

void ReturnNow(Object& instance) {
    Pools& p = P();
    auto origin = p.originOf.find(&instance);
    // Without a live original, or with a record left by an earlier object at the same address,
    // there is no list to return to, so the instance is destroyed.
    if (origin == p.originOf.end() || origin->second.instance.Get() != &instance || !origin->second.original) {
        if (origin != p.originOf.end()) p.originOf.erase(origin);
        instance.Destroy();
        return;
    }
    // Switched off before the move, so OnDisable still sees the old parent and placement.
    instance.SetActive(false);
    instance.transform().SetParent(&Holder(), false);
    auto& list = p.free[origin->second.original.Get()];
    // A second return of the same instance must not list it twice, or two Spawn calls would hand
    // out one object.
    if (std::find(list.begin(), list.end(), Handle<Object>(&instance)) == list.end()) list.emplace_back(&instance);
}

void EnsureHooked() {
    Pools& p = P();
    if (p.hooked) return;
    p.hooked = true;
    // Runs in the Update phase just after the routines' step. A return asked for at time 10 with a
    // delay of 3 is due at 13 and happens in the first such step at or past that time.
    World::Main().AddHook(Phase::Update, kRoutineOrder + 1, [] {
        Pools& pools = P();
        if (pools.pending.empty()) return;
        const double now = Clock::Main().Time();
        // Due entries are taken out first, because ReturnNow runs OnDisable hooks, and these may
        // call Despawn and grow the pending list.
        std::vector<PendingReturn> due;
        std::erase_if(pools.pending, [&](const PendingReturn& r) {
            if (!r.instance) return true;
            if (r.due > now) return false;
            due.push_back(r);
            return true;
        });
        for (auto& r : due)
            if (Object* o = r.instance.Get()) ReturnNow(*o);
    });
}

} // namespace

Object& Pool::Spawn(const Object& original, Transform* parent) {
    Pools& p = P();
    auto& list = p.free[&original];
    while (!list.empty()) {
        Object* o = list.back().Get();
        list.pop_back();
        if (!o) continue;
        // A delayed return left from the previous use would otherwise take the instance away from
        // its new user.
        std::erase_if(p.pending, [o](const PendingReturn& r) { return r.instance.Get() == o; });
        o->transform().SetParent(parent, false);
        // Placement is restored before activation so that OnEnable already sees it. Other state
        // changed during the last use is not reset here.
        const Transform& t = original.transform();
        o->transform().SetLocalPosition(t.LocalPosition());
        o->transform().SetLocalRotation(t.LocalRotation());
        o->transform().SetLocalScale(t.LocalScale());
        o->SetActive(true);
        return *o;
    }
    Object& made = Instantiate(original, parent);
    // Forget entries of destroyed instances whose addresses may come back.
    std::erase_if(p.originOf, [](const auto& entry) { return !entry.second.instance; });
    p.originOf[&made] = {&made, const_cast<Object*>(&original)};
    return made;
}

void Pool::Despawn(Object& instance, float delay) {
    if (delay <= 0) {
        ReturnNow(instance);
        return;
    }
    EnsureHooked();
    P().pending.push_back({&instance, Clock::Main().Time() + delay});
}

std::size_t Pool::FreeCount(const Object& original) {
    auto& list = P().free[&original];
    std::erase_if(list, [](const Handle<Object>& h) { return !h; });
    return list.size();
}

// Instances still in use lose their origin record, so a later Despawn destroys them. The holder
// and the Update hook stay in place.
void Pool::Clear() {
    Pools& p = P();
    for (auto& [tmpl, list] : p.free)
        for (auto& h : list)
            if (Object* o = h.Get()) o->Destroy();
    p.free.clear();
    p.pending.clear();
    p.originOf.clear();
}

} // namespace engine
