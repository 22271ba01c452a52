/*
 * Owns the objects and runs the frame. Frame advances the clock, then runs the phases in order:
 * input, as many fixed steps as the scaled time allows, update, late update, drawing and end of
 * frame. Each phase interleaves registered hooks with the Update-style methods of listed
 * components, and DrainStarts delivers pending Start calls at set points between phases.
 * Destruction is queued during the frame and carried out in FinishFrame, where memory is freed
 * last, so raw pointers held by running callbacks stay valid until then.
 */
#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/core/routine.h"

#include <algorithm>

namespace engine {

World& World::Main() {
    static World world;
    return world;
}

World::World() {
    AddHook(Phase::Update, kRoutineOrder, [] { Routines::TickUpdate(); });
}

Object& World::Create(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

Object& World::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<Object>(new Object());
    Object& o = *owned;
    o.name_ = std::move(name);
    // Objects made under a template belong to it, which keeps them inactive.
    o.template_ = parent && parent->object().IsTemplate();
    objects_.push_back(std::move(owned));
    Transform& t = *transform;
    o.transform_ = &t;
    // Hooks are held back here because the parent link is not set yet; RefreshActive below wakes
    // the transform once the hierarchy is known.
    o.Attach(std::move(transform), false);
    if (parent) t.Attach(parent, parent->ChildCount());
    o.RefreshActive();
    return o;
}

Object& World::CreateTemplate(std::string name) {
    Object& o = Create(std::move(name));
    o.template_ = true;
    o.RefreshActive();
    return o;
}

std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    for (const auto& o : objects_)
        n += (!o->IsDestroyed() && !o->IsTemplate()) ? 1 : 0;
    return n;
}

// Searches in creation order, so the oldest active object with the name is returned.
Object* World::FindObject(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->IsDestroyed() && !o->IsTemplate() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
    return nullptr;
}

int World::AddHook(Phase phase, int order, std::function<void()> step) {
    Hook h{phase, order, nextHook_++, std::move(step)};
    // Keeps the hooks sorted by phase, then order. The new one goes in front of the first larger
    // entry, so hooks with equal order run as they were added.
    auto at = std::find_if(hooks_.begin(), hooks_.end(),
                           [&](const Hook& x) { return x.phase > phase || (x.phase == phase && x.order > order); });
    hooks_.insert(at, std::move(h));
    return hooks_.empty() ? 0 : nextHook_ - 1;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::AtEndOfFrame(const Tracked& owner, std::function<void()> fn) {
    // The owner's slot is kept so that FinishFrame can drop the call if the owner has gone by
    // then.
    endOfFrame_.push_back({owner.Slot(), std::move(fn)});
}

void World::QueueStart(Component& c) {
    if (c.startQueued_ || c.started_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

// Start may enable or create components that queue their own Start. Each pass swaps the queue out,
// and the loop goes on until no more are queued.
void World::DrainStarts() {
    while (!startQueue_.empty()) {
        std::vector<Handle<Component>> batch;
        batch.swap(startQueue_);
        for (auto& h : batch) {
            Component* c = h.Get();
            if (!c) continue;
            c->startQueued_ = false;
            // A component switched off before its turn is dropped unstarted. With startQueued_
            // cleared, RefreshComponent can queue it again when it is next enabled.
            if (!c->hooked_ || c->started_) continue;
            c->started_ = true;
            Guarded("Start", [c] { c->Start(); });
        }
    }
}

void World::List(Component& c) {
    auto add = [&](std::vector<Component*>& list, unsigned bit) {
        // A set skip bit means the component is known not to override this method; a set listed
        // bit prevents a second entry.
        if ((c.skip_ & bit) || (c.listed_ & bit)) return;
        c.listed_ |= bit;
        list.push_back(&c);
    };
    add(update_, Component::kSkipUpdate);
    add(fixed_, Component::kSkipFixed);
    add(late_, Component::kSkipLate);
}

void World::Unlist(Component& c) {
    auto remove = [&](std::vector<Component*>& list, unsigned bit) {
        if (!(c.listed_ & bit)) return;
        c.listed_ &= ~bit;
        auto it = std::find(list.begin(), list.end(), &c);
        // The entry is blanked, not erased, because RunComponents may be walking this list by
        // index. Erasing waits until no walk is in progress.
        if (it != list.end()) *it = nullptr;
        listsDirty_ = true;
    };
    remove(update_, Component::kSkipUpdate);
    remove(fixed_, Component::kSkipFixed);
    remove(late_, Component::kSkipLate);
    if (!iterating_) {
        std::erase(update_, nullptr);
        std::erase(fixed_, nullptr);
        std::erase(late_, nullptr);
        listsDirty_ = false;
    }
}

void World::RunComponents(std::vector<Component*>& list, unsigned skipBit, void (Component::*method)()) {
    ++iterating_;
    // Components listed during the walk are appended past this count and first run in the next
    // walk. Access by index stays valid if the vector moves.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->hooked_) continue;
        // An exception is reported under the object's name and the remaining components still run.
        try {
            (c->*method)();
        } catch (...) {
            ReportException(c->object().Name(), std::current_exception());
        }
        if (c->skip_ & skipBit) {
            // The base version ran: this class does not override the hook.
            c->listed_ &= ~skipBit;
            list[i] = nullptr;
            listsDirty_ = true;
        }
    }
    // Walks can nest, so the outermost one compacts the lists.
    if (--iterating_ == 0 && listsDirty_) {
        std::erase(update_, nullptr);
        std::erase(fixed_, nullptr);
        std::erase(late_, nullptr);
        listsDirty_ = false;
    }
}

// Runs the hooks of one phase in order, with the components placed before the first hook whose
// order is at least kComponentOrder. If there is no such hook, the components run after all of
// them.
void World::RunPhase(Phase phase) {
    bool componentsRan = false;
    auto runComponents = [&] {
        componentsRan = true;
        switch (phase) {
        case Phase::FixedStep:
            RunComponents(fixed_, Component::kSkipFixed, &Component::FixedUpdate);
            break;
        case Phase::Update:
            RunComponents(update_, Component::kSkipUpdate, &Component::Update);
            break;
        case Phase::LateUpdate:
            RunComponents(late_, Component::kSkipLate, &Component::LateUpdate);
            break;
        default:
            break;
        }
    };
    // Hooks may be added while running; walk by id so that each runs once. Each phase keeps its own list, so a
    // steady frame allocates nothing.
    std::vector<int>& ids = phaseIds_[static_cast<std::size_t>(phase)];
    ids.clear();
    for (const Hook& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    for (int id : ids) {
        const auto find = [this, id] {
            return std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        };
        auto it = find();
        // An earlier hook or a component may have removed this one during the phase.
        if (it == hooks_.end()) continue;
        if (!componentsRan && it->order >= kComponentOrder) {
            runComponents();
            // Components may have added or removed hooks, moving the list.
            it = find();
            if (it == hooks_.end()) continue;
        }
        // Copied because the step may add or remove hooks, itself included, which would move or
        // destroy the stored function while it runs.
        auto step = it->step;
        Guarded("engine step", step);
    }
    if (!componentsRan) runComponents();
}

void World::Frame(float unscaledDelta) {
    Clock& clock = Clock::Main();
    clock.BeginFrame(unscaledDelta);
    // What was switched on late in the last frame starts before a touch can reach it.
    DrainStarts();
    RunPhase(Phase::Input);
    DrainStarts();

    // The step is read anew before each physics step: a system may change it between steps.
    accumulator_ += static_cast<double>(unscaledDelta) * clock.TimeScale();
    int steps = 0;
    // With a step of 0.02, an empty accumulator and a scaled delta of 0.05, two steps run and 0.01
    // is left for the next frame. maxSteps_ limits the work of one long frame.
    while (accumulator_ >= clock.FixedDeltaTime() && steps < maxSteps_) {
        accumulator_ -= clock.FixedDeltaTime();
        ++steps;
        clock.BeginFixedStep();
        // Components switched on by the previous step get Start before their first FixedUpdate.
        DrainStarts();
        RunPhase(Phase::FixedStep);
        Routines::TickFixed();
        RunPhase(Phase::AfterFixedStep);
        clock.EndFixedStep();
    }
    const double step = clock.FixedDeltaTime();
    // After a long stall the backlog is dropped, or each following frame would also run the
    // maximum number of steps trying to catch up.
    if (steps == maxSteps_ && accumulator_ >= step) accumulator_ = 0; // bounded catch-up
    // The share of a step left over, for blending between physics states: 0.01 of 0.02 gives 0.5.
    alpha_ = static_cast<float>(accumulator_ / step);

    DrainStarts();
    RunPhase(Phase::Update);
    RunPhase(Phase::LateUpdate);
    if (drawing_) RunPhase(Phase::Draw);
    Routines::TickEndOfFrame();
    RunPhase(Phase::EndOfFrame);
    FinishFrame();
}

void World::FinishFrame() {
    if (!endOfFrame_.empty()) {
        std::vector<Deferred> due;
        // Swapped out first, so a function that defers another one leaves it for the next frame.
        due.swap(endOfFrame_);
        for (auto& d : due)
            if (detail::IsLive(d.owner)) Guarded("end of frame", d.fn);
    }
    // Destruction may queue more destruction.
    while (!destroyQueue_.empty() || !destroyComponents_.empty()) {
        std::vector<Handle<Object>> objects;
        // Objects go before components, so a component queued on its own but already destroyed
        // with its object is skipped below.
        objects.swap(destroyQueue_);
        for (auto& h : objects)
            if (Object* o = h.Get()) o->RunDestroy();
        std::vector<Handle<Component>> components;
        components.swap(destroyComponents_);
        for (auto& h : components) {
            Component* c = h.Get();
            if (!c || c->destroyed_) continue;
            Object& o = c->object();
            // Set before RefreshComponent, which then works out that the component must be off,
            // takes it from the lists and runs OnDisable ahead of OnDestroy.
            c->destroyed_ = true;
            o.RefreshComponent(*c);
            if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
            Routines::StopAll(*c);
            c->Invalidate();
            anyDestroyed_ = true;
        }
    }
    FreeDestroyed();
}

// Surviving objects lose their destroyed components; destroyed objects go whole, with the
// components they own. The flag spares a scan of all objects in frames without destruction.
void World::FreeDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
}

void World::QueueDestroy(Object& o) {
    // Repeated requests in one frame queue the object once.
    if (o.destroyPending_ || o.destroyed_) return;
    o.destroyPending_ = true;
    destroyQueue_.emplace_back(&o);
}

void World::QueueDestroy(Component& c) { destroyComponents_.emplace_back(&c); }

void World::DestroySceneObjects() {
    // Only roots are queued, since RunDestroy takes their children along. A persistent flag
    // therefore counts on a root and does not save a child.
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->template_ && !o->persistent_ && !o->transform().Parent()) o->Destroy();
}

// Unlike DestroySceneObjects, this also takes templates and persistent objects. Registered hooks
// stay.
void World::Clear() {
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform().Parent()) o->DestroyImmediate();
    // Still runs deferred functions whose owners are live, finishes queued destruction and frees
    // the memory before the remaining queues are emptied.
    FinishFrame();
    Routines::Reset();
    startQueue_.clear();
    endOfFrame_.clear();
    accumulator_ = 0;
}

} // namespace engine
