/*
 * Runs tweens, timers and sequences from one pool of records, which callers reach through handles
 * of index and generation. A maker takes a record, fills it in and puts it on the pending list;
 * the next Tweening::Update moves it to the active list and gives Advance its new time. Advance
 * waits out the delay, captures the start value, steps through the loops, writes the eased value
 * and fires callbacks; a sequence passes its local time to its children. Callbacks can kill or
 * make tweens, so records are looked up again after one runs, and finished records return to the
 * pool after the pass.
 */
#include "engine/animation/tween.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

// Lets the free functions below build a handle from a raw index and generation; HandleOf is the
// one place that calls it.
struct TweenAccess {
    static Tween Make(std::uint32_t index, std::uint32_t generation) { return {index, generation}; }
};

namespace {

// Decides what Advance drives: a value through its setter, a sequence through its items, a timer
// through its callbacks alone.
enum class Kind { Value, Sequence, Timer };
// How a value gets from fraction to result: Lerp adds a share of `change`, while Shake and Punch
// add an offset that has died out by the end.
enum class Mode { Lerp, Shake, Punch };

constexpr int kMaxStepsPerUpdate = 1000; // loops of a zero-length endless tween run once an update

// One entry of a sequence. Whether `fn` is empty is what tells a child from a callback, so an item
// with neither would be taken for child 0.
struct Item {
    float at = 0;
    std::uint32_t child = 0;  // a record, when fn is empty
    std::function<void()> fn; // a callback
    // Set when the callback has run in this loop; ResetItems clears it for the next.
    bool fired = false;
};

struct Record {
    // Starts at 1 because Get treats generation 0 as a handle to nothing.
    std::uint32_t generation = 1;
    bool used = false;
    bool finished = false; // completed or killed; freed after the running update
    Kind kind = Kind::Value;
    SlotId owner;
    SlotId targetSlot;
    // False for targets that are not Tracked and for plain values; then the owner alone decides
    // whether the tween lives.
    bool hasTargetSlot = false;
    // Compared as an address by KillTarget; it is not dereferenced.
    const void* target = nullptr;
    bool hasId = false;
    const void* idPointer = nullptr;
    int idNumber = 0;
    bool idIsNumber = false;
    // Index of the sequence that drives this record, or -1 at top level. Update and the kill
    // searches skip records that have a parent.
    std::int32_t parent = -1;

    // Timing, in seconds from creation.
    float delay = 0;
    // Seconds for one loop. On a speed-based tween it holds units per second until Capture turns
    // it into seconds.
    float duration = 0;
    // Includes the delay, so local time is position minus delay.
    float position = 0;
    bool started = false;
    bool paused = false;
    bool speedBased = false;
    bool unscaled = false;
    // Negative means endless; SetLoops turns 0 into 1.
    int loops = 1;
    int completedLoops = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float strength = kDefaultEaseStrength;

    // Value.
    Mode mode = Mode::Lerp;
    // How many leading parts of the vec4 count, for the distance of a speed-based tween and for
    // short-way angles.
    int components = 1;
    bool fromGiven = false;
    bool angles = false; // Euler angles the short way
    RotateMode rotateMode = RotateMode::Fast;
    // `change` is worked out by Capture at the start, and `from` moves on by it after each
    // incremental loop.
    vec4 from{0}, to{0}, change{0};
    vec3 amount{0}; // shake strength or punch vector
    int vibrato = 10;
    float shape = 0; // shake randomness or punch elasticity
    // Fixed for the tween's life, so each update recomputes the same shake path.
    std::uint32_t seed = 0;
    std::function<vec4()> get;
    std::function<void(const vec4&)> set;

    // Sequence.
    std::vector<Item> items;
    // End of the sequence so far: where Append places the next item, and also the length of one
    // loop.
    float cursor = 0;
    // Start of the tween placed last, where Join puts its own. Intervals and callbacks leave it
    // alone.
    float lastStart = 0;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

struct System {
    // A deque, because growing it at the end leaves references to existing records valid while
    // callbacks make new tweens.
    std::deque<Record> records;
    std::vector<std::uint32_t> freeList;
    std::vector<std::uint32_t> active;  // top-level, creation order
    std::vector<std::uint32_t> pending; // made since the last update began
    int updating = 0;
    bool hooked = false;

    // Registers Update with the world when the first record is acquired, and only once.
    void Hook() {
        if (hooked) return;
        hooked = true;
        World::Main().AddHook(Phase::Update, kTweenOrder, [] { Tweening::Update(); });
    }

    // Takes a free slot or grows the pool, then resets the record to its defaults. The generation
    // is carried over, since starting again from 1 would let old handles match the new tween.
    std::uint32_t Acquire() {
        Hook();
        std::uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<std::uint32_t>(records.size());
            records.emplace_back();
        }
        Record& r = records[index];
        const std::uint32_t generation = r.generation;
        std::vector<Item> items = std::move(r.items); // keep its capacity
        items.clear();
        r = Record();
        r.generation = generation;
        r.items = std::move(items);
        r.used = true;
        return index;
    }

    // Returns a record to the pool, children first. Raising the generation makes old handles miss
    // in Get, and clearing the functions drops whatever they captured.
    void Release(std::uint32_t index) {
        Record& r = records[index];
        // Must run before the callbacks are cleared below: an emptied `fn` would make a callback
        // look like a child.
        for (Item& item : r.items)
            if (!item.fn) Release(item.child);
        r.used = false;
        ++r.generation;
        r.get = nullptr;
        r.set = nullptr;
        r.onStart = r.onUpdate = r.onStepComplete = r.onComplete = r.onKill = nullptr;
        for (Item& item : r.items)
            item.fn = nullptr;
        r.items.clear();
        freeList.push_back(index);
    }

    // Null for an empty handle, a freed slot or a slot used again since. A finished record that is
    // not yet freed is still returned, so callers check `finished` themselves.
    Record* Get(std::uint32_t index, std::uint32_t generation) {
        if (generation == 0 || index >= records.size()) return nullptr;
        Record& r = records[index];
        return r.used && r.generation == generation ? &r : nullptr;
    }
};

// Built on first use, so it does not depend on the order in which static objects are set up.
System& Sys() {
    static System system;
    return system;
}

// The owner must be live, and the target too when it has a slot to check.
bool Alive(const Record& r) { return detail::IsLive(r.owner) && (!r.hasTargetSlot || detail::IsLive(r.targetSlot)); }

// Runs a callback of a tween; false when the tween was killed or dropped inside it.
bool Fire(std::uint32_t index, std::uint32_t generation, const std::function<void()>& fn) {
    if (!fn) return true;
    auto copy = fn; // the callback may replace itself
    Guarded("tween callback", copy);
    // The callback may have freed the record, so it is looked up again by generation and not
    // through an old pointer.
    Record* r = Sys().Get(index, generation);
    return r && !r->finished;
}

float DurationOf(const Record& r) { return std::max(r.duration, 0.f); }

/// Delay plus all loops; -1 when endless.
float Total(const Record& r) {
    if (r.loops < 0) return -1;
    return r.delay + DurationOf(r) * static_cast<float>(r.loops);
}

float Distance(const Record& r) {
    float d = 0;
    for (int i = 0; i < r.components; ++i)
        d += r.change[i] * r.change[i];
    return std::sqrt(d);
}

// Fixes the start value and the change when the tween starts, after its delay, so it begins from
// wherever the target is by then. Shake and Punch keep `change` at 0 and use `from` as their rest
// value.
void Capture(Record& r) {
    if (!r.fromGiven && r.get) r.from = r.get();
    if (r.mode == Mode::Lerp) {
        vec4 to = r.to;
        // Brings the turn into -180 to 180 degrees. From 350 to 10: fmod gives -340, adding 360
        // gives 20, so the goal becomes 370 and the turn is 20 degrees forward.
        if (r.angles && r.rotateMode == RotateMode::Fast)
            for (int i = 0; i < r.components; ++i) {
                float d = std::fmod(to[i] - r.from[i], 360.f);
                if (d < 0) d += 360;
                if (d > 180) d -= 360;
                to[i] = r.from[i] + d;
            }
        r.change = to - r.from;
    }
    // Needs `change` from above. A distance of 10 at speed 5 becomes a duration of 2 seconds; a
    // speed of 0 or less gives 0, which jumps to the end.
    if (r.speedBased && r.mode == Mode::Lerp) {
        const float speed = r.duration;
        r.duration = speed > 0 ? Distance(r) / speed : 0;
    }
}

// A random unit direction for shake point i, repeatable for one tween.
vec3 ShakeDirection(std::uint32_t seed, int i, vec3 previous, float randomness) {
    // Mixing the point's index into the seed gives each point its own numbers without storing any
    // state.
    std::uint32_t h = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1;
    auto next = [&h] {
        h ^= h << 13;
        h ^= h >> 17;
        h ^= h << 5;
        return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
    };
    // Each jump turns away from the last one by up to `randomness` degrees, so that it shakes back and forth.
    const float turn = (next() * 2 - 1) * randomness * kDegToRad;
    const float tilt = (next() * 2 - 1) * randomness * kDegToRad;
    // The first point has no previous direction, so it starts from the x axis.
    vec3 back = glm::length(previous) > 1e-6f ? -glm::normalize(previous) : vec3(1, 0, 0);
    quat q = glm::angleAxis(turn, vec3(0, 0, 1)) * glm::angleAxis(tilt, vec3(0, 1, 0));
    return glm::normalize(q * back);
}

vec4 Offset(const Record& r, float t) {
    if (r.mode == Mode::Shake) {
        // One point per 1/vibrato seconds, rounded up: vibrato 10 over 0.45 seconds gives 5
        // points. At least one, so the division below is never by zero.
        const int points = std::max(1, static_cast<int>(std::ceil(static_cast<float>(r.vibrato) * DurationOf(r))));
        const float x = std::clamp(t, 0.f, 1.f) * static_cast<float>(points);
        // At t = 1, x equals `points`; the limit keeps the last segment and lets the mix reach its
        // end.
        const int i = std::min(static_cast<int>(x), points - 1);
        vec3 a{0}, b{0}, dir{0};
        // Each direction depends on the one before, so the path is rebuilt from point 0 every
        // time. With 5 points and t = 0.5, x is 2.5: `a` is point 1 at fade 0.8, `b` is point 2 at
        // fade 0.6, and the result lies halfway between them.
        for (int k = 0; k <= i; ++k) {
            dir = ShakeDirection(r.seed, k, dir, r.shape);
            const float fade = 1 - static_cast<float>(k) / static_cast<float>(points);
            a = b;
            // The last point is zero, so the shake ends exactly on the start value.
            b = k == points - 1 ? vec3(0) : dir * r.amount * fade;
        }
        const vec3 p = glm::mix(a, b, x - static_cast<float>(i));
        return {p, 0};
    }
    // Punch: a spring that dies out; elasticity 0 never swings past the start.
    const float s = std::sin(t * static_cast<float>(r.vibrato) * 3.1415927f);
    const float swing = s < 0 ? s * r.shape : s;
    return {r.amount * (swing * (1 - t)), 0};
}

// Writes the value for one fraction of one loop. Timers and sequences have nothing to write and
// return at once.
void Apply(Record& r, float fraction, int loop) {
    if (!r.set || r.kind != Kind::Value) return;
    // Odd loops run backwards. The flip comes before easing, so the way back retraces the same
    // curve: fraction 0.25 of loop 1 gives the value of 0.75 in loop 0.
    if (r.loopType == LoopType::Yoyo && (loop % 2) == 1) fraction = 1 - fraction;
    const float eased = EaseCurve(r.ease, fraction, r.strength);
    vec4 v = r.mode == Mode::Lerp ? r.from + r.change * eased : r.from + Offset(r, eased);
    r.set(v);
}

bool Advance(std::uint32_t index, float to);

// Runs a sequence's children and callbacks up to local time t (from its own start).
bool AdvanceItems(std::uint32_t index, std::uint32_t generation, float t) {
    Record* r = Sys().Get(index, generation);
    // Goes by index and fetches the record again each round, because a callback can insert items
    // and move the vector's storage.
    for (std::size_t i = 0; r && i < r->items.size(); ++i) {
        Item& item = r->items[i];
        if (t < item.at) continue;
        if (item.fn) {
            if (item.fired) continue;
            // Set before the call, so that the callback is already marked if it leads back here.
            item.fired = true;
            auto fn = item.fn;
            if (!Fire(index, generation, fn)) return false;
        } else {
            Record& child = Sys().records[item.child];
            // A child whose owner or target is gone is passed over, and the rest of the sequence
            // plays on.
            if (child.finished || !Alive(child)) continue;
            // The child gets time counted from its own place: with the sequence at 2.5 and the
            // child at 2, it is moved to 0.5. It follows the sequence's clock, not its own
            // unscaled setting.
            Advance(item.child, t - item.at);
        }
        r = Sys().Get(index, generation);
        if (!r || r->finished) return false;
    }
    return r != nullptr;
}

void ResetItems(Record& r) {
    for (Item& item : r.items) {
        item.fired = false;
        if (item.fn) continue;
        Record& child = Sys().records[item.child];
        if (child.finished) continue;
        child.position = 0;
        child.started = false;
        child.completedLoops = 0;
    }
}

// Only marks the record. Freeing waits for the end of Update, so the slot is not reused while
// callers up the stack still hold it.
void Finish(Record& r) { r.finished = true; }

/// Moves a record to `to` seconds since its creation, firing what it passes. False once it is over.
bool Advance(std::uint32_t index, float to) {
    System& sys = Sys();
    const std::uint32_t generation = sys.records[index].generation;
    // Used again after every callback, since the record may have been finished or freed inside it.
    auto rec = [&]() -> Record* {
        Record* r = sys.Get(index, generation);
        return r && !r->finished ? r : nullptr;
    };
    Record* r = rec();
    if (!r) return false;
    r->position = to;
    // Nothing is captured or written during the delay, so the target is free to move until it
    // ends.
    if (to < r->delay) return true;
    if (!r->started) {
        r->started = true;
        // Comes before onStart, so a change the callback makes to the target does not alter the
        // captured start.
        if (r->kind == Kind::Value) Capture(*r);
        if (r->kind == Kind::Sequence) ResetItems(*r);
        if (!Fire(index, generation, r->onStart)) return false;
        r = rec();
    }
    const float local = to - r->delay;
    const float length = r->kind == Kind::Sequence ? r->cursor : DurationOf(*r);
    // Loops passed, each ending with its step callback.
    int steps = 0;
    // With length 1, 3 loops and a local time of 2.5, loops 0 and 1 finish here and the code below
    // shows loop 2 at 0.5. A finite zero-length tween passes its loops in one update, up to the
    // step limit.
    while (r->loops < 0 || r->completedLoops < r->loops) {
        const float loopEnd = length * static_cast<float>(r->completedLoops + 1);
        const bool endless = r->loops < 0;
        if (local < loopEnd || (endless && length <= 0 && steps > 0) || steps >= kMaxStepsPerUpdate) break;
        ++steps;
        const int loop = r->completedLoops;
        if (r->kind == Kind::Sequence) {
            // Runs to the full length first, so items near the end of the loop are not lost when a
            // long frame jumps past it.
            if (!AdvanceItems(index, generation, length)) return false;
            r = rec();
            if (!r) return false;
        } else {
            Apply(*r, 1, loop);
        }
        r->completedLoops = loop + 1;
        const bool last = !endless && r->completedLoops >= r->loops;
        if (!last) {
            // The next loop starts where this one ended: 0 to 10, then 10 to 20.
            if (r->loopType == LoopType::Incremental && r->kind == Kind::Value) r->from += r->change;
            if (r->kind == Kind::Sequence) ResetItems(*r);
        }
        if (!Fire(index, generation, r->onStepComplete)) return false;
        r = rec();
        if (!r) return false;
        if (last) {
            // The last update has its own onUpdate here, because the code after the loop is not
            // reached. The order is step, update, complete.
            if (!Fire(index, generation, r->onUpdate)) return false;
            r = rec();
            if (!r) return false;
            // Finished before the callback, so inside onComplete the handle reads as inactive and
            // Kill does nothing.
            Finish(*r);
            auto complete = std::move(r->onComplete);
            if (complete) Guarded("tween callback", complete);
            return false;
        }
    }
    const float within = local - length * static_cast<float>(r->completedLoops);
    if (r->kind == Kind::Sequence) {
        if (!AdvanceItems(index, generation, within)) return false;
        r = rec();
        if (!r) return false;
    } else {
        // A zero-length tween has no fraction to work out, so it shows its end value. The loop
        // count picks the direction for Yoyo.
        Apply(*r, length > 0 ? std::clamp(within / length, 0.f, 1.f) : 1.f, r->completedLoops);
    }
    return Fire(index, generation, r->onUpdate);
}

// Shared start of the value makers. The record goes to the pending list, so nothing is read or
// written until an update runs it, and settings chained after the maker still count.
std::uint32_t MakeValue(const Tracked& owner, const void* target, const Tracked* targetTracked, int components, vec4 to,
                        float duration) {
    System& sys = Sys();
    const std::uint32_t i = sys.Acquire();
    Record& r = sys.records[i];
    r.kind = Kind::Value;
    r.owner = owner.Slot();
    r.target = target;
    if (targetTracked) {
        r.targetSlot = targetTracked->Slot();
        r.hasTargetSlot = true;
    }
    r.components = components;
    r.to = to;
    r.duration = duration;
    sys.pending.push_back(i);
    return i;
}

Tween HandleOf(std::uint32_t i);

// Casts across from an interface such as ColorTarget to the object's Tracked base. Null when the
// object has none, and then only the owner's life is checked.
template <class T> const Tracked* TrackedOf(T& target) { return dynamic_cast<const Tracked*>(&target); }

// Transform shortcuts: a getter and a setter on one channel of a transform.
using TransformGet = vec4 (*)(Transform&);
using TransformSet = void (*)(Transform&, const vec4&);

std::uint32_t TransformTween(const Tracked& owner, Transform& t, int components, vec4 to, float duration,
                             TransformGet get, TransformSet set) {
    const std::uint32_t i = MakeValue(owner, &t, &t, components, to, duration);
    Record& r = Sys().records[i];
    Transform* p = &t; // the record checks the transform's slot before every call
    r.get = [p, get] { return get(*p); };
    r.set = [p, set](const vec4& v) { set(*p, v); };
    return i;
}

Tween HandleOf(std::uint32_t i) { return TweenAccess::Make(i, Sys().records[i].generation); }

} // namespace

// ---- Handle -------------------------------------------------------------------------------------------------

bool Tween::IsActive() const {
    Record* r = Sys().Get(index_, generation_);
    return r && !r->finished && Alive(*r);
}

bool Tween::IsPlaying() const {
    Record* r = Sys().Get(index_, generation_);
    return r && !r->finished && !r->paused && Alive(*r);
}

// Stops the tween where it is, without jumping to the end value or calling onComplete. onKill runs
// only from here, not on completion, and not when the owner or target is already gone.
void Tween::Kill() const {
    Record* r = Sys().Get(index_, generation_);
    if (!r || r->finished) return;
    Finish(*r);
    if (!Alive(*r)) return;
    auto fn = std::move(r->onKill);
    if (fn) Guarded("tween kill callback", fn);
}

void Tween::Pause() const {
    if (Record* r = Sys().Get(index_, generation_)) r->paused = true;
}
void Tween::Play() const {
    if (Record* r = Sys().Get(index_, generation_)) r->paused = false;
}
// Includes the delay; 0 once the tween is over.
float Tween::Elapsed() const {
    Record* r = Sys().Get(index_, generation_);
    return r && !r->finished ? r->position : 0.f;
}
// For a sequence the length of a loop is its cursor: delay 0.5, cursor 2 and 3 loops give 6.5.
// Endless gives -1.
float Tween::TotalDuration() const {
    Record* r = Sys().Get(index_, generation_);
    if (!r) return 0;
    if (r->kind == Kind::Sequence) return r->loops < 0 ? -1 : r->delay + r->cursor * static_cast<float>(r->loops);
    return Total(*r);
}

// Body of the chained setters: on a dead or finished handle it changes nothing but still returns
// the handle, so the chain goes on. A comma in `body` outside parentheses would split the macro's
// argument.
#define ENGINE_TWEEN_SET(body)                                                                                         \
    if (Record* r = Sys().Get(index_, generation_); r && !r->finished) {                                               \
        body;                                                                                                          \
    }                                                                                                                  \
    return *this;

Tween& Tween::SetEase(Ease ease, float strength) { ENGINE_TWEEN_SET(r->ease = ease; r->strength = strength) }
Tween& Tween::SetDelay(float seconds){
    ENGINE_TWEEN_SET(r->delay = std::max(seconds, 0.f))} Tween& Tween::SetLoops(int count, LoopType type) {
    ENGINE_TWEEN_SET(r->loops = count == 0 ? 1 : count; r->loopType = type)
}
// Makes the duration mean units per second. It is converted in Capture, so it has to be set before
// the tween starts, and it affects only Lerp values.
Tween& Tween::SetSpeedBased(bool speedBased){
    ENGINE_TWEEN_SET(r->speedBased = speedBased)} Tween& Tween::SetUnscaled(bool unscaled){
    ENGINE_TWEEN_SET(r->unscaled = unscaled)} Tween& Tween::SetId(int id) {
    ENGINE_TWEEN_SET(r->hasId = true; r->idIsNumber = true; r->idNumber = id)
}
// A tween has one id: a later call replaces the earlier one, whether number or pointer, and
// `idIsNumber` says which is compared.
Tween& Tween::SetId(const void* id) { ENGINE_TWEEN_SET(r->hasId = true; r->idIsNumber = false; r->idPointer = id) }
// These setters replace the callback already there; they do not add a second one.
Tween& Tween::OnStart(std::function<void()> fn){
    ENGINE_TWEEN_SET(r->onStart = std::move(fn))} Tween& Tween::OnUpdate(std::function<void()> fn){
    ENGINE_TWEEN_SET(r->onUpdate = std::move(fn))} Tween& Tween::OnStepComplete(std::function<void()> fn){
    ENGINE_TWEEN_SET(r->onStepComplete = std::move(fn))} Tween& Tween::OnComplete(std::function<void()> fn){
    ENGINE_TWEEN_SET(r->onComplete = std::move(fn))} Tween& Tween::OnKill(std::function<void()> fn){
    ENGINE_TWEEN_SET(r->onKill = std::move(fn))}

// Places a tween at a time in this sequence and hands over control of it. The child's length is
// read now, so its delay, loops and, for a nested sequence, its items should be complete before it
// is inserted.
Tween& Tween::Insert(float at, Tween tween) {
    Record* seq = Sys().Get(index_, generation_);
    Record* child = Sys().Get(tween.index_, tween.generation_);
    if (!seq || seq->finished || seq->kind != Kind::Sequence) {
        Log::Error("tween: Append, Join and Insert need a sequence");
        return *this;
    }
    if (!child || child->finished || child->parent >= 0 || child == seq || child->started) {
        Log::Error("tween: only a new tween that is in no sequence can join one");
        return *this;
    }
    if (child->loops < 0) {
        Log::Error("tween: an endless tween cannot be part of a sequence; it runs once");
        child->loops = 1;
    }
    // The sequence needs the child's length now, so its start value is read here and kept.
    // Clearing `speedBased` stops a second conversion: distance 10 at speed 5 is 2 seconds, which
    // would otherwise be read as a speed later.
    if (child->speedBased && child->kind == Kind::Value) {
        Capture(*child);
        child->speedBased = false;
        child->fromGiven = true;
    }
    child->parent = static_cast<std::int32_t>(index_);
    // Off the top-level lists, so that the sequence alone advances the child and later frees it.
    std::erase(Sys().pending, tween.index_);
    std::erase(Sys().active, tween.index_);
    at = std::max(at, 0.f);
    const float total =
        child->kind == Kind::Sequence ? child->delay + child->cursor * static_cast<float>(child->loops) : Total(*child);
    Item item;
    item.at = at;
    item.child = tween.index_;
    // Keeps items sorted by start; one with an equal time goes after those already there, so they
    // run in the order they were added.
    auto pos =
        std::upper_bound(seq->items.begin(), seq->items.end(), at, [](float t, const Item& i) { return t < i.at; });
    seq->items.insert(pos, std::move(item));
    seq->lastStart = at;
    // With the cursor at 2, a 3-second tween at 0.5 moves it to 3.5, while a 1-second one leaves
    // it at 2.
    seq->cursor = std::max(seq->cursor, at + total);
    return *this;
}

Tween& Tween::Append(Tween tween) {
    Record* seq = Sys().Get(index_, generation_);
    return Insert(seq ? seq->cursor : 0, tween);
}

// Starts together with the tween placed last. After a 2-second Append at 0, joining a 3-second
// tween puts it at 0 too and the next Append lands at 3.
Tween& Tween::Join(Tween tween) {
    Record* seq = Sys().Get(index_, generation_);
    const float at = seq ? seq->lastStart : 0;
    const float cursor = seq ? seq->cursor : 0;
    Insert(at, tween);
    if (Record* s = Sys().Get(index_, generation_)) s->lastStart = at, s->cursor = std::max(s->cursor, cursor);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // Moves only the cursor. As the cursor is also the sequence's length, an interval at the very
    // end still delays completion.
    if (Record* r = Sys().Get(index_, generation_); r && r->kind == Kind::Sequence) r->cursor += std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
    Record* r = Sys().Get(index_, generation_);
    // An empty function is refused because an item without one stands for a child record.
    if (!r || r->finished || r->kind != Kind::Sequence || !fn) return *this;
    Item item;
    item.at = std::max(at, 0.f);
    item.fn = std::move(fn);
    auto pos =
        std::upper_bound(r->items.begin(), r->items.end(), item.at, [](float t, const Item& i) { return t < i.at; });
    r->items.insert(pos, std::move(item));
    r->cursor = std::max(r->cursor, at);
    return *this;
}

// Lands exactly at the end of the sequence and still fires, since an item is due once local time
// equals its start.
Tween& Tween::AppendCallback(std::function<void()> fn) {
    Record* r = Sys().Get(index_, generation_);
    return InsertCallback(r ? r->cursor : 0, std::move(fn));
}

// ---- Makers -------------------------------------------------------------------------------------------------

namespace {
// Values of every type travel as a vec4 with unused parts 0, so one record and one Apply serve
// them all.
vec4 V(vec3 v) { return {v, 0}; }
vec4 V(vec2 v) { return {v, 0, 0}; }
vec4 V(float v) { return {v, 0, 0, 0}; }
vec4 V(const Color& c) { return {c.r, c.g, c.b, c.a}; }
} // namespace

namespace {

vec4 Pos(Transform& t) { return V(t.Position()); }
vec4 LocalPos(Transform& t) { return V(t.LocalPosition()); }
vec4 Euler(Transform& t) { return V(t.EulerAngles()); }
vec4 LocalEuler(Transform& t) { return V(t.LocalEulerAngles()); }
vec4 LocalScale(Transform& t) { return V(t.LocalScale()); }
void SetPos(Transform& t, const vec4& v) { t.SetPosition(vec3(v)); }
void SetLocalPos(Transform& t, const vec4& v) { t.SetLocalPosition(vec3(v)); }
void SetEuler(Transform& t, const vec4& v) { t.SetEulerAngles(vec3(v)); }
void SetLocalEuler(Transform& t, const vec4& v) { t.SetLocalEulerAngles(vec3(v)); }
void SetLocalScale(Transform& t, const vec4& v) { t.SetLocalScale(vec3(v)); }

// One axis of a position: the others follow whatever else moves them.
template <int Axis, bool Local> Tween AxisMove(const Tracked& owner, Transform& t, float to, float d) {
    vec4 target{0};
    target[Axis] = to;
    const std::uint32_t i = MakeValue(owner, &t, &t, 1, V(to), d);
    Record& r = Sys().records[i];
    Transform* p = &t;
    r.get = [p] { return V((Local ? p->LocalPosition() : p->Position())[Axis]); };
    // Reads the position afresh on each write and replaces one axis, so a MoveX and a MoveY can
    // run on the same transform together.
    r.set = [p](const vec4& v) {
        vec3 at = Local ? p->LocalPosition() : p->Position();
        at[Axis] = v.x;
        if (Local)
            p->SetLocalPosition(at);
        else
            p->SetPosition(at);
    };
    return HandleOf(i);
}

// Shared by shakes and punches. The goal of 0 is not used: the offset swings around the captured
// start and dies out there.
Tween Wobble(const Tracked& owner, Transform& t, Mode mode, float d, vec3 amount, int vibrato, float shape,
             TransformGet get, TransformSet set) {
    const std::uint32_t i = TransformTween(owner, t, 3, vec4(0), d, get, set);
    Record& r = Sys().records[i];
    r.mode = mode;
    r.amount = amount;
    r.vibrato = std::max(vibrato, 1);
    r.shape = shape;
    // A shake runs evenly through its points; a punch swings faster at first and slows down.
    r.ease = mode == Mode::Shake ? Ease::Linear : Ease::OutQuad;
    r.seed = static_cast<std::uint32_t>(Random::Main().Range(0, 1 << 30));
    return HandleOf(i);
}

template <class Target, class V4Get, class V4Set>
Tween TargetTween(const Tracked& owner, Target& target, int components, vec4 to, float d, V4Get get, V4Set set) {
    const std::uint32_t i = MakeValue(owner, &target, TrackedOf(target), components, to, d);
    Record& r = Sys().records[i];
    Target* p = &target;
    r.get = [p, get] { return get(*p); };
    r.set = [p, set](const vec4& v) { set(*p, v); };
    return HandleOf(i);
}

// Drives a bare setter with no target, so only the owner's life ends it early and KillTarget
// cannot find it by target.
template <class T, class Set> Tween ValueTween(const Tracked& owner, vec4 from, vec4 to, int n, float d, Set set) {
    const std::uint32_t i = MakeValue(owner, nullptr, nullptr, n, to, d);
    Record& r = Sys().records[i];
    r.from = from;
    r.fromGiven = true;
    // Turns the vec4 back into the type the caller's setter takes.
    r.set = [set = std::move(set)](const vec4& v) {
        if constexpr (std::is_same_v<T, float>)
            set(v.x);
        else if constexpr (std::is_same_v<T, vec2>)
            set(vec2(v));
        else if constexpr (std::is_same_v<T, vec3>)
            set(vec3(v));
        else if constexpr (std::is_same_v<T, engine::Color>)
            set(engine::Color(v.x, v.y, v.z, v.w));
        else
            set(v);
    };
    return HandleOf(i);
}

} // namespace

Tween TweenMaker::Move(Transform& t, vec3 to, float d) {
    return HandleOf(TransformTween(owner_, t, 3, V(to), d, Pos, SetPos));
}
Tween TweenMaker::LocalMove(Transform& t, vec3 to, float d) {
    return HandleOf(TransformTween(owner_, t, 3, V(to), d, LocalPos, SetLocalPos));
}
Tween TweenMaker::MoveX(Transform& t, float to, float d) { return AxisMove<0, false>(owner_, t, to, d); }
Tween TweenMaker::MoveY(Transform& t, float to, float d) { return AxisMove<1, false>(owner_, t, to, d); }
Tween TweenMaker::LocalMoveX(Transform& t, float to, float d) { return AxisMove<0, true>(owner_, t, to, d); }
Tween TweenMaker::LocalMoveY(Transform& t, float to, float d) { return AxisMove<1, true>(owner_, t, to, d); }
Tween TweenMaker::Rotate(Transform& t, vec3 to, float d, RotateMode mode) {
    const std::uint32_t i = TransformTween(owner_, t, 3, V(to), d, Euler, SetEuler);
    // Lets Capture take the short way round in Fast mode; other modes turn by the plain
    // difference.
    Sys().records[i].angles = true;
    Sys().records[i].rotateMode = mode;
    return HandleOf(i);
}
Tween TweenMaker::LocalRotate(Transform& t, vec3 to, float d, RotateMode mode) {
    const std::uint32_t i = TransformTween(owner_, t, 3, V(to), d, LocalEuler, SetLocalEuler);
    Sys().records[i].angles = true;
    Sys().records[i].rotateMode = mode;
    return HandleOf(i);
}
Tween TweenMaker::Scale(Transform& t, vec3 to, float d) {
    return HandleOf(TransformTween(owner_, t, 3, V(to), d, LocalScale, SetLocalScale));
}

// Works on the local position, so the shake rides on top of the parent's motion and ends at the
// local position it started from.
Tween TweenMaker::ShakePosition(Transform& t, float d, vec3 s, int vibrato, float randomness) {
    return Wobble(owner_, t, Mode::Shake, d, s, vibrato, randomness, LocalPos, SetLocalPos);
}
Tween TweenMaker::ShakeRotation(Transform& t, float d, vec3 s, int vibrato, float randomness) {
    return Wobble(owner_, t, Mode::Shake, d, s, vibrato, randomness, LocalEuler, SetLocalEuler);
}
Tween TweenMaker::ShakeScale(Transform& t, float d, vec3 s, int vibrato, float randomness) {
    return Wobble(owner_, t, Mode::Shake, d, s, vibrato, randomness, LocalScale, SetLocalScale);
}
Tween TweenMaker::PunchPosition(Transform& t, vec3 punch, float d, int vibrato, float elasticity) {
    return Wobble(owner_, t, Mode::Punch, d, punch, vibrato, std::clamp(elasticity, 0.f, 1.f), LocalPos, SetLocalPos);
}
Tween TweenMaker::PunchRotation(Transform& t, vec3 punch, float d, int vibrato, float elasticity) {
    return Wobble(owner_, t, Mode::Punch, d, punch, vibrato, std::clamp(elasticity, 0.f, 1.f), LocalEuler,
                  SetLocalEuler);
}
Tween TweenMaker::PunchScale(Transform& t, vec3 punch, float d, int vibrato, float elasticity) {
    return Wobble(owner_, t, Mode::Punch, d, punch, vibrato, std::clamp(elasticity, 0.f, 1.f), LocalScale,
                  SetLocalScale);
}

// Reads the colour at each write and changes only alpha, so the tint can be changed by others
// meanwhile. The Color tween writes all four channels.
Tween TweenMaker::Fade(ColorTarget& target, float to, float d) {
    return TargetTween(
        owner_, target, 1, V(to), d, [](ColorTarget& c) { return V(c.Color().a); },
        [](ColorTarget& c, const vec4& v) { c.SetColor(c.Color().WithAlpha(v.x)); });
}
Tween TweenMaker::Fade(AlphaTarget& target, float to, float d) {
    return TargetTween(
        owner_, target, 1, V(to), d, [](AlphaTarget& c) { return V(c.Alpha()); },
        [](AlphaTarget& c, const vec4& v) { c.SetAlpha(v.x); });
}
Tween TweenMaker::Color(ColorTarget& target, engine::Color to, float d) {
    return TargetTween(
        owner_, target, 4, V(to), d, [](ColorTarget& c) { return V(c.Color()); },
        [](ColorTarget& c, const vec4& v) {
            c.SetColor({v.x, v.y, v.z, v.w});
        });
}
Tween TweenMaker::Fill(FillTarget& target, float to, float d) {
    // The eased value is clamped in the setter, in case the curve leaves the range between start
    // and goal.
    return TargetTween(
        owner_, target, 1, V(to), d, [](FillTarget& c) { return V(c.FillAmount()); },
        [](FillTarget& c, const vec4& v) { c.SetFillAmount(std::clamp(v.x, 0.f, 1.f)); });
}
Tween TweenMaker::AnchorPos(AnchoredTarget& target, vec2 to, float d) {
    return TargetTween(
        owner_, target, 2, V(to), d, [](AnchoredTarget& c) { return V(c.AnchoredPosition()); },
        [](AnchoredTarget& c, const vec4& v) { c.SetAnchoredPosition(vec2(v)); });
}
// The body reads as moved only after the physics step. That lag does not matter, as the position
// is read once at the start and later values come from the record.
Tween TweenMaker::BodyMove(BodyMotion2D& body, vec2 to, float d) {
    return TargetTween(
        owner_, body, 2, V(to), d, [](BodyMotion2D& b) { return V(b.BodyPosition()); },
        [](BodyMotion2D& b, const vec4& v) { b.MovePosition(vec2(v)); });
}
Tween TweenMaker::BodyRotate(BodyMotion2D& body, float degrees, float d) {
    // Raw degrees: an endless incremental spin adds the same turn every loop.
    return TargetTween(
        owner_, body, 1, V(degrees), d, [](BodyMotion2D& b) { return V(b.BodyRotation()); },
        [](BodyMotion2D& b, const vec4& v) { b.MoveRotation(v.x); });
}

Tween TweenMaker::Value(float from, float to, float d, std::function<void(float)> set) {
    return ValueTween<float>(owner_, V(from), V(to), 1, d, std::move(set));
}
Tween TweenMaker::Value(vec2 from, vec2 to, float d, std::function<void(vec2)> set) {
    return ValueTween<vec2>(owner_, V(from), V(to), 2, d, std::move(set));
}
Tween TweenMaker::Value(vec3 from, vec3 to, float d, std::function<void(vec3)> set) {
    return ValueTween<vec3>(owner_, V(from), V(to), 3, d, std::move(set));
}
Tween TweenMaker::Value(vec4 from, vec4 to, float d, std::function<void(vec4)> set) {
    return ValueTween<vec4>(owner_, from, to, 4, d, std::move(set));
}
Tween TweenMaker::Value(engine::Color from, engine::Color to, float d, std::function<void(engine::Color)> set) {
    return ValueTween<engine::Color>(owner_, V(from), V(to), 4, d, std::move(set));
}
// Built as a plain value tween, then switched to read its start through `get` when it begins
// rather than when it is made.
Tween TweenMaker::To(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    Tween t = ValueTween<float>(owner_, vec4(0), V(to), 1, d, std::move(set));
    Record& r = Sys().records[t.index_];
    r.fromGiven = false;
    r.get = [get = std::move(get)] { return V(get()); };
    return t;
}

// Starts empty with length 0, so items belong in it before the next update; one left empty and
// without delay completes there.
Tween TweenMaker::Sequence() {
    System& sys = Sys();
    const std::uint32_t i = sys.Acquire();
    Record& r = sys.records[i];
    r.kind = Kind::Sequence;
    r.owner = owner_.Slot();
    r.ease = Ease::Linear;
    sys.pending.push_back(i);
    return HandleOf(i);
}

// A timer is a tween without a setter. Even with 0 seconds the callback waits for an update. It is
// stored as onComplete, so calling OnComplete on the returned handle replaces it.
Tween TimerMaker::After(float seconds, std::function<void()> fn) {
    System& sys = Sys();
    const std::uint32_t i = sys.Acquire();
    Record& r = sys.records[i];
    r.kind = Kind::Timer;
    r.owner = owner_.Slot();
    r.duration = std::max(seconds, 0.f);
    r.onComplete = std::move(fn);
    sys.pending.push_back(i);
    return HandleOf(i);
}

// An endless timer that calls once per loop. A long frame catches up: with 0.1 seconds between
// calls, a first update of 0.35 makes 3 calls and keeps the remaining 0.05.
Tween TimerMaker::Every(float seconds, std::function<void()> fn) {
    Tween t = After(seconds, nullptr);
    Record& r = Sys().records[t.index_];
    r.loops = -1;
    r.onStepComplete = std::move(fn);
    return t;
}

// ---- The system ---------------------------------------------------------------------------------------------

namespace {
// Children of sequences do not match; they end with their sequence. Without `byId`, a tween whose
// pointer id equals the target matches as well.
bool Matches(const Record& r, const void* target, bool byId, bool number, int n) {
    if (!r.used || r.finished || r.parent >= 0) return false;
    if (!byId) return r.target == target || (r.hasId && !r.idIsNumber && r.idPointer == target);
    return r.hasId && r.idIsNumber == number && (number ? r.idNumber == n : r.idPointer == target);
}

int KillWhere(const void* target, bool byId, bool number, int n) {
    System& sys = Sys();
    // Kill callbacks may start or kill tweens: collect first.
    std::vector<Tween> doomed;
    auto collect = [&](const std::vector<std::uint32_t>& list) {
        for (std::uint32_t i : list)
            if (Matches(sys.records[i], target, byId, number, n)) doomed.push_back(HandleOf(i));
    };
    collect(sys.active);
    collect(sys.pending);
    // Handles make this work when one callback kills another tween in the list: its Kill then does
    // nothing. The count returned is of tweens matched.
    for (const Tween& t : doomed)
        t.Kill();
    return static_cast<int>(doomed.size());
}
} // namespace

// Null is turned away because plain values, timers and sequences have a null target and would all
// match.
int Tweening::KillTarget(const void* target) { return target ? KillWhere(target, false, false, 0) : 0; }
int Tweening::KillId(int id) { return KillWhere(nullptr, true, true, id); }
int Tweening::KillId(const void* id) { return id ? KillWhere(id, true, false, 0) : 0; }

// Fills the pool ahead of time so later tweens need not grow it. Both counts share one pool, which
// only grows.
void Tweening::SetCapacity(int tweens, int sequences) {
    System& sys = Sys();
    const auto want = static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0));
    while (sys.records.size() < want) {
        sys.records.emplace_back();
        sys.freeList.push_back(static_cast<std::uint32_t>(sys.records.size() - 1));
    }
    sys.active.reserve(want);
    sys.pending.reserve(want);
    sys.freeList.reserve(want);
}

// Counts top-level tweens, paused and pending ones included; a sequence counts as one whatever it
// holds.
int Tweening::ActiveCount() {
    System& sys = Sys();
    int n = 0;
    for (auto* list : {&sys.active, &sys.pending})
        for (std::uint32_t i : *list) {
            const Record& r = sys.records[i];
            n += (r.used && !r.finished && Alive(r)) ? 1 : 0;
        }
    return n;
}

// Drops everything without running onKill or onComplete. Children go with their sequences, and old
// handles stop matching because the generations change.
void Tweening::Reset() {
    System& sys = Sys();
    for (auto* list : {&sys.active, &sys.pending})
        for (std::uint32_t i : *list)
            if (sys.records[i].used) sys.Release(i);
    sys.active.clear();
    sys.pending.clear();
}

void Tweening::Update() {
    System& sys = Sys();
    // What was made before this update starts now; what its callbacks make waits for the next one.
    sys.active.insert(sys.active.end(), sys.pending.begin(), sys.pending.end());
    sys.pending.clear();
    const Clock& clock = Clock::Main();
    const float scaled = clock.DeltaTime();
    const float unscaled = clock.UnscaledDeltaTime();
    ++sys.updating;
    // New tweens go to the pending list, so the number to visit is fixed here.
    const std::size_t count = sys.active.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = sys.active[k];
        Record& r = sys.records[i];
        // A paused tween gets no time at all, so it resumes from the same position.
        if (!r.used || r.finished || r.paused || r.parent >= 0) continue;
        if (!Alive(r)) {
            r.finished = true; // its owner or target is gone: no callbacks
            continue;
        }
        Advance(i, r.position + (r.unscaled ? unscaled : scaled));
    }
    --sys.updating;
    // Free what ended; keep the order of the rest.
    std::size_t w = 0;
    // Packs the survivors to the front in place, which keeps creation order.
    for (std::size_t k = 0; k < sys.active.size(); ++k) {
        const std::uint32_t i = sys.active[k];
        Record& r = sys.records[i];
        // A record that joined a sequence leaves the list without being released; the sequence
        // releases it.
        if (!r.used || r.parent >= 0) continue;
        // Also catches paused tweens whose owner or target is gone, which the pass above skipped
        // before checking.
        if (r.finished || !Alive(r)) {
            sys.Release(i);
            continue;
        }
        sys.active[w++] = i;
    }
    sys.active.resize(w);
}

} // namespace engine
