/*
 * Blends keyframed clips onto a tree of nodes. Enabled players stand in one shared list that a
 * single world hook walks each update. Play turns a clip into a state, and Bind ties its tracks to
 * channels, where all states that animate the same property of a node meet. Advance moves weights
 * and times, fires the current state's events and ends in Sample, which sums the weighted states
 * into the channels and writes the result to the nodes. Callbacks may switch, stop or disable the
 * player midway, so the firing code keeps asking Live before it goes on.
 */
#include "engine/animation/player.h"

#include "engine/animation/targets.h"
#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxLoopsPerUpdate = 100; // a frame longer than this many loops skips the surplus

// The pointers are not owned. A slot may be null while a tick is running, see OnDisable.
std::vector<AnimationPlayer*>& Players() {
    static std::vector<AnimationPlayer*> players;
    return players;
}
bool g_hooked = false;
bool g_dirty = false;
// A depth rather than a flag, so that a nested tick does not compact the list under the outer one.
int g_iterating = 0;

void TickPlayers() {
    auto& players = Players();
    const float dt = Clock::Main().DeltaTime();
    ++g_iterating;
    // The count is fixed first, so players enabled during the tick wait for the next one. Indexing
    // is needed because such an addition may move the vector's storage.
    const std::size_t count = players.size();
    for (std::size_t i = 0; i < count; ++i)
        if (AnimationPlayer* p = players[i]) Guarded(p->object().Name(), [p, dt] { p->Advance(dt); });
    if (--g_iterating == 0 && g_dirty) {
        std::erase(players, nullptr);
        g_dirty = false;
    }
}

bool IsRotation(TrackProperty p) { return p == TrackProperty::Rotation; }

// The property decides the count, whatever the track itself says; morph weights alone take it from
// the track, with at least one.
int ComponentsOf(const ClipTrack& t) {
    switch (t.property) {
    case TrackProperty::Position:
    case TrackProperty::Scale:
        return 3;
    case TrackProperty::Rotation:
    case TrackProperty::Color:
        return 4;
    case TrackProperty::MorphWeights:
        return std::max(t.components, 1);
    default:
        return 1;
    }
}

/// The track's value at `time` into out[0..n); rotations come out as x, y, z, w, normalised.
void SampleTrack(const ClipTrack& track, float time, int n, float* out) {
    const std::size_t keys = track.times.size();
    const bool cubic = track.interpolation == Interpolation::CubicSpline;
    // A cubic key holds in-tangent, value and out-tangent. With n = 3 the stride is 9 and the
    // value of key 2 starts at 2 * 9 + 3 = 21.
    const std::size_t stride = static_cast<std::size_t>(n) * (cubic ? 3 : 1);
    const std::size_t valueAt = cubic ? static_cast<std::size_t>(n) : 0;
    // No keys, or fewer values than the keys need, yields zeros instead of a read past the end.
    if (keys == 0 || track.values.size() < keys * stride) {
        std::fill(out, out + n, 0.f);
        return;
    }
    auto value = [&](std::size_t key, int c) { return track.values[key * stride + valueAt + c]; };
    if (time <= track.times.front() || keys == 1) {
        for (int c = 0; c < n; ++c)
            out[c] = value(0, c);
        return;
    }
    if (time >= track.times.back()) {
        for (int c = 0; c < n; ++c)
            out[c] = value(keys - 1, c);
        return;
    }
    // Finds the first key later than `time`. The early returns above guarantee a key on both
    // sides: with times 0, 0.5, 1 and time 0.75, k1 is 2, k0 is 1 and u is 0.5.
    const auto it = std::upper_bound(track.times.begin(), track.times.end(), time);
    const std::size_t k1 = static_cast<std::size_t>(it - track.times.begin());
    const std::size_t k0 = k1 - 1;
    const float span = track.times[k1] - track.times[k0];
    const float u = span > 0 ? (time - track.times[k0]) / span : 0;
    const bool rotation = IsRotation(track.property) && n == 4;
    // The earlier key's value holds until the next key. Active is treated so under every
    // interpolation, or a change from 0 to 1 would take effect halfway between the keys.
    if (track.interpolation == Interpolation::Step || track.property == TrackProperty::Active) {
        for (int c = 0; c < n; ++c)
            out[c] = value(k0, c);
    } else if (!cubic) {
        if (rotation) {
            // Keys store x, y, z, w, while the constructor takes w first.
            const quat a(value(k0, 3), value(k0, 0), value(k0, 1), value(k0, 2));
            const quat b(value(k1, 3), value(k1, 0), value(k1, 1), value(k1, 2));
            const quat q = glm::normalize(glm::slerp(a, b, u));
            out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
            return;
        }
        for (int c = 0; c < n; ++c)
            out[c] = value(k0, c) + (value(k1, c) - value(k0, c)) * u;
    } else {
        // Hermite between the keys; the tangents are per second.
        const float u2 = u * u, u3 = u2 * u;
        const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
        for (int c = 0; c < n; ++c) {
            // The curve leaves k0 along its out-tangent, the third group, and arrives at k1 along
            // its in-tangent, the first group. Multiplying by span converts from per second to per
            // unit of u: 2 per second over 0.5 s counts as 1.
            const float outTangent = track.values[k0 * stride + 2 * static_cast<std::size_t>(n) + c];
            const float inTangent = track.values[k1 * stride + c];
            out[c] = h00 * value(k0, c) + h10 * span * outTangent + h01 * value(k1, c) + h11 * span * inTangent;
        }
    }
    // Cubic mixing works on each component alone and loses the unit length, so it is restored
    // here. A quaternion of almost no length becomes the identity.
    if (rotation) {
        quat q(out[3], out[0], out[1], out[2]);
        const float len = glm::length(q);
        q = len > 1e-8f ? q / len : quat(1, 0, 0, 0);
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
    }
}

} // namespace

// The meeting point of all states that animate one property of one node. Bind creates it, and
// Sample clears it, adds each state by weight and writes the result.
struct AnimationPlayer::Channel {
    // A handle, because the node may be destroyed while the player lives on; Sample skips the
    // channel then.
    Handle<Transform> node;
    TrackProperty property = TrackProperty::Position;
    std::string name;
    int components = 1;
    Handle<Component> target; // the renderer or graphic behind the interface below
    // These raw pointers are valid as long as `target` is, so test `target` before using one.
    MorphTarget* morph = nullptr;
    ColorTarget* color = nullptr;
    AlphaTarget* alpha = nullptr;
    FloatTarget* floats = nullptr;
    bool warned = false;
    // Accumulated over the states of one sample.
    float weight = 0;
    // Both buffers get their size in Bind, so sampling needs no allocation for them.
    std::vector<float> sum;
    std::vector<float> scratch;
};

// ---- State --------------------------------------------------------------------------------------------------

void AnimationState::Add(std::vector<Handler>& list, const Tracked& owner, std::function<void()> fn, float at,
                         bool once) {
    // An empty function is dropped silently, so callers may pass one on without a check.
    if (!fn) return;
    Handler h;
    h.owner = owner.Slot();
    h.fn = std::move(fn);
    h.at = at;
    h.once = once;
    list.push_back(std::move(h));
}

// Jumps without firing what lies between. Landing on 0 marks the state fresh, so that events at
// time 0 still fire. With a length of 2, jumping to 5 counts 2 loops as completed.
void AnimationState::SetTime(float seconds) {
    time_ = std::max(seconds, 0.f);
    fresh_ = time_ <= 0;
    completedLoops_ = clip_->length > 0 ? static_cast<int>(time_ / clip_->length) : 0;
}

// Not wrapped for loops: 5 seconds into a clip of length 2 gives 2.5. A clip without length counts
// as finished.
float AnimationState::NormalizedTime() const { return clip_->length > 0 ? time_ / clip_->length : 1.f; }

bool AnimationState::IsCurrent() const { return player_ && player_->Current() == this; }

bool AnimationState::OnEvent(std::string_view name, const Tracked& owner, const std::function<void()>& fn) {
    bool found = false;
    for (std::size_t i = 0; i < clip_->events.size(); ++i)
        if (clip_->events[i].name == name) {
            // For named handlers `at` holds the index of the event, not a time; FireNamed compares
            // it as such. If several events share the name, each gets its own handler.
            Add(named_, owner, fn, static_cast<float>(i), false);
            found = true;
        }
    return found;
}

void AnimationState::AddEvent(float normalizedTime, const Tracked& owner, std::function<void()> fn) {
    Add(timed_, owner, std::move(fn), std::clamp(normalizedTime, 0.f, 1.f), false);
}

// May be called from inside a handler; the firing loops compare with the current list size on each
// step for that reason.
void AnimationState::ClearHandlers() {
    end_.clear();
    complete_.clear();
    timed_.clear();
    named_.clear();
}

void ClipEventBinding::Describe(Type<ClipEventBinding>& type) {
    type.Field("name", &ClipEventBinding::name).Field("callback", &ClipEventBinding::callback);
}

// ---- Player -------------------------------------------------------------------------------------------------

void AnimationPlayer::Describe(engine::Type<AnimationPlayer>& type) {
    type.Field("clips", &AnimationPlayer::clips)
        .Field("playOnStart", &AnimationPlayer::playOnStart)
        .Field("events", &AnimationPlayer::events);
}

AnimationPlayer::AnimationPlayer() = default;

// Without this the shared list would keep a pointer to a destroyed player.
AnimationPlayer::~AnimationPlayer() {
    if (registered_) OnDisable();
}

void AnimationPlayer::OnEnable() {
    if (registered_) return;
    registered_ = true;
    // One hook serves all players, so it is added by the first to be enabled.
    if (!g_hooked) {
        g_hooked = true;
        World::Main().AddHook(Phase::Update, kAnimationOrder, TickPlayers);
    }
    Players().push_back(this);
}

void AnimationPlayer::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    auto& players = Players();
    auto it = std::find(players.begin(), players.end(), this);
    if (it == players.end()) return;
    // Erasing during a tick would shift the players behind this one, and one would be skipped. The
    // slot is emptied instead, and TickPlayers removes it when the outermost tick ends.
    if (g_iterating) {
        *it = nullptr;
        g_dirty = true;
    } else {
        players.erase(it);
    }
}

void AnimationPlayer::Start() {
    if (!playOnStart.empty()) Play(playOnStart);
}

const AnimationClip* AnimationPlayer::FindClip(std::string_view name) const {
    for (const auto& c : clips)
        if (c && c->name == name) return c.get();
    return nullptr;
}

// Clips are told apart by address, not by name. The state keeps a plain pointer, so the clip must
// outlive it.
AnimationState* AnimationPlayer::StateOf(const AnimationClip& clip) const {
    for (const auto& s : states_)
        if (s->clip_ == &clip) return s.get();
    return nullptr;
}

bool AnimationPlayer::IsPlaying() const { return current_ && (current_->NormalizedTime() < 1); }

bool AnimationPlayer::IsPlaying(const AnimationClip& clip) const {
    return current_ && current_->clip_ == &clip && IsPlaying();
}

AnimationState& AnimationPlayer::StateFor(const AnimationClip& clip) {
    if (AnimationState* s = StateOf(clip)) {
        // Nodes that were missing may have been added since, so the binding is tried again.
        if (s->missingNodes_) Bind(*s);
        return *s;
    }
    // Held by pointer, so that references handed out by Play survive growth of the list.
    auto state = std::make_unique<AnimationState>();
    state->player_ = this;
    state->clip_ = &clip;
    state->loop_ = clip.loop;
    Bind(*state);
    states_.push_back(std::move(state));
    return *states_.back();
}

void AnimationPlayer::Bind(AnimationState& state) {
    const AnimationClip& clip = *state.clip_;
    state.bindings_.clear();
    state.missingNodes_ = false;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipTrack& track = clip.tracks[i];
        Transform* node = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!node) {
            Log::Warn("clip '{}': no node '{}' under '{}'", clip.name, track.path, object().Name());
            state.missingNodes_ = true;
            continue;
        }
        const int n = ComponentsOf(track);
        int found = -1;
        // Reusing a channel is what makes two clips blend: both add to one sum instead of
        // overwriting each other. The name is compared as well because a node may have several
        // Float tracks.
        for (std::size_t c = 0; c < channels_.size(); ++c) {
            const Channel& ch = *channels_[c];
            if (ch.node.Get() == node && ch.property == track.property && ch.name == track.propertyName) {
                found = static_cast<int>(c);
                break;
            }
        }
        if (found < 0) {
            auto ch = std::make_unique<Channel>();
            ch->node = node;
            ch->property = track.property;
            ch->name = track.propertyName;
            ch->components = n;
            ch->sum.assign(static_cast<std::size_t>(n), 0.f);
            ch->scratch.assign(static_cast<std::size_t>(n), 0.f);
            Object& o = node->object();
            // Remembers the component behind the interface, whose handle tells later whether the
            // pointer may still be used.
            auto take = [&](auto* iface) {
                if (iface) ch->target = dynamic_cast<Component*>(iface);
                return iface;
            };
            switch (track.property) {
            case TrackProperty::MorphWeights:
                ch->morph = take(o.GetComponent<MorphTarget>());
                break;
            case TrackProperty::Color:
                ch->color = take(o.GetComponent<ColorTarget>());
                break;
            case TrackProperty::Alpha:
                // A colour target comes first, and its alpha alone is then changed; a plain alpha
                // target is the fallback.
                ch->color = take(o.GetComponent<ColorTarget>());
                if (!ch->color) ch->alpha = take(o.GetComponent<AlphaTarget>());
                break;
            case TrackProperty::Float:
                ch->floats = take(o.GetComponent<FloatTarget>());
                break;
            default:
                break;
            }
            const bool needsTarget = track.property == TrackProperty::MorphWeights ||
                                     track.property == TrackProperty::Color || track.property == TrackProperty::Alpha ||
                                     track.property == TrackProperty::Float;
            // The channel is kept even without a target. Later clips find it and do not warn
            // again, and Sample skips writing it.
            if (needsTarget && !ch->target)
                Log::Warn("clip '{}': '{}' has nothing to take its {} track", clip.name, node->Path(),
                          static_cast<int>(track.property));
            channels_.push_back(std::move(ch));
            found = static_cast<int>(channels_.size() - 1);
        } else if (channels_[static_cast<std::size_t>(found)]->components != n) {
            // In practice this concerns morph tracks, as the other properties have a fixed count.
            // The track stays unbound because its values would not fit the channel's buffers.
            Log::Warn("clip '{}': track on '{}' has {} values a key where others have {}", clip.name, track.path, n,
                      channels_[static_cast<std::size_t>(found)]->components);
            continue;
        }
        // Indices remain valid since Bind appends channels and does not reorder them.
        state.bindings_.push_back({static_cast<int>(i), found});
    }
}

void AnimationPlayer::Fade(AnimationState& to, float fade, FadeMode mode) {
    current_ = &to;
    for (auto& s : states_) {
        // One state heads for full weight and all the others for none, so a new fade also
        // redirects one still in progress.
        s->target_ = s.get() == &to ? 1.f : 0.f;
        if (fade <= 0) {
            s->weight_ = s->target_;
            s->fadeSpeed_ = 0;
        } else {
            // FixedSpeed covers a full weight of 1 in `fade` seconds; otherwise the remaining
            // distance takes that long. From 0.5 to 1 with a fade of 0.2, the first runs at 5 per
            // second and needs 0.1 s, the second at 2.5 and needs 0.2 s.
            s->fadeSpeed_ = mode == FadeMode::FixedSpeed ? 1 / fade : std::fabs(s->target_ - s->weight_) / fade;
        }
    }
}

AnimationState& AnimationPlayer::Play(const AnimationClip& clip, float fade, FadeMode mode) {
    AnimationState& s = StateFor(clip);
    // Must be worked out before Fade, which makes this state the current one. A current state that
    // has not reached its end goes on from where it is; use Restart to begin again regardless.
    const bool keep = current_ == &s && s.NormalizedTime() < 1;
    if (!keep) s.SetTime(0);
    Fade(s, fade, mode);
    return s;
}

AnimationState& AnimationPlayer::Restart(const AnimationClip& clip, float fade, FadeMode mode) {
    AnimationState& s = StateFor(clip);
    s.SetTime(0);
    Fade(s, fade, mode);
    return s;
}

AnimationState* AnimationPlayer::Play(std::string_view clipName, float fade, FadeMode mode) {
    const AnimationClip* clip = FindClip(clipName);
    if (!clip) {
        Log::Error("'{}' has no clip '{}'", object().Name(), clipName);
        return nullptr;
    }
    return &Play(*clip, fade, mode);
}

void AnimationPlayer::Stop() {
    // With all weights at zero Sample writes nothing more, so the nodes stay in their last pose.
    for (auto& s : states_) {
        s->target_ = 0;
        s->weight_ = 0;
    }
    current_ = nullptr;
}

// False as soon as a callback has played another clip, stopped the player or disabled it; the
// remaining events of the old state are then dropped.
bool AnimationPlayer::Live(const AnimationState& s) const { return registered_ && current_ == &s; }

void AnimationPlayer::Fire(AnimationState& s, std::vector<AnimationState::Handler>& list, bool dropOnce) {
    // Handlers added meanwhile wait for the next time; a handler may clear the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (!Live(s)) return;
        AnimationState::Handler& h = list[i];
        if (h.removed || !detail::IsLive(h.owner)) continue;
        // Marked before the call, so that a nested round started by the handler does not run it
        // again.
        if (h.once && dropOnce) h.removed = true;
        // A copy, because the handler may add to the list or clear it and so destroy the function
        // while it runs.
        auto fn = h.fn;
        Guarded("animation event", fn);
    }
    std::erase_if(list, [](const AnimationState::Handler& h) { return h.removed || !detail::IsLive(h.owner); });
}

void AnimationPlayer::FireNamed(AnimationState& s, int eventIndex) {
    const std::string& name = s.clip_->events[static_cast<std::size_t>(eventIndex)].name;
    // Callbacks from the component's own data come before handlers added in code.
    for (const ClipEventBinding& b : events)
        if (b.name == name) {
            if (!Live(s)) return;
            Guarded("animation event", [&] { b.callback.Invoke(); });
        }
    const std::size_t count = s.named_.size();
    for (std::size_t i = 0; i < count && i < s.named_.size(); ++i) {
        if (!Live(s)) return;
        AnimationState::Handler& h = s.named_[i];
        if (static_cast<int>(h.at) != eventIndex || !detail::IsLive(h.owner)) continue;
        auto fn = h.fn;
        Guarded("animation event", fn);
    }
}

// Fires what lies after `from` up to and including `to`, in units of clip lengths. For a looping
// clip of length 2, going from 1.8 to 2.2 means 0.9 to 1.1: an event at 0.95 fires, then loop
// completion, then an event at 0.05 of the next loop.
void AnimationPlayer::FireEvents(AnimationState& s, float from, float to) {
    const AnimationClip& clip = *s.clip_;
    const float length = clip.length;
    // The start is excluded from the interval, so a fresh state begins just below 0 to catch
    // events at 0.
    const float a = s.fresh_ ? -1e-6f : (length > 0 ? from / length : 1.f);
    const float b = length > 0 ? to / length : 1.f;
    // Cleared before any callback, so that a callback rewinding to 0 can set it again.
    s.fresh_ = false;
    const bool loop = s.loop_;
    const int firstLoop = loop ? static_cast<int>(std::floor(std::max(a, 0.f))) : 0;
    int lastLoop = loop ? static_cast<int>(std::floor(b)) : 0;
    lastLoop = std::min(lastLoop, firstLoop + kMaxLoopsPerUpdate);
    for (int k = firstLoop; k <= lastLoop; ++k) {
        // Named and timed events of loop k, in time order.
        float after = -1;
        // Each pass takes the smallest event time after the last one, which gives time order
        // without sorting. Starting at -1 includes 0, and a `best` still at 2 means that none is
        // left.
        while (true) {
            float best = 2;
            for (const ClipEvent& e : clip.events)
                if (e.normalizedTime > after && e.normalizedTime < best) best = e.normalizedTime;
            for (const auto& h : s.timed_)
                if (!h.removed && h.at > after && h.at < best) best = h.at;
            if (best > 1) break;
            after = best;
            const float at = static_cast<float>(k) + best;
            if (!(a < at && at <= b)) continue;
            for (std::size_t i = 0; i < clip.events.size(); ++i)
                if (clip.events[i].normalizedTime == best) {
                    FireNamed(s, static_cast<int>(i));
                    if (!Live(s)) return;
                }
            const std::size_t count = s.timed_.size();
            for (std::size_t i = 0; i < count && i < s.timed_.size(); ++i) {
                auto& h = s.timed_[i];
                if (h.at != best || h.removed || !detail::IsLive(h.owner)) continue;
                auto fn = h.fn;
                Guarded("animation event", fn);
                if (!Live(s)) return;
            }
        }
        const float loopEnd = static_cast<float>(k + 1);
        // Loop k completes when the interval crosses k + 1. A clip that does not loop completes
        // once, until SetTime resets the count.
        if (a < loopEnd && loopEnd <= b && (loop || s.completedLoops_ == 0)) {
            s.completedLoops_ = k + 1;
            Fire(s, s.complete_, false);
            if (!Live(s)) return;
            Completed.Raise(s);
            if (!Live(s)) return;
        }
    }
    // Runs on every update that ends at or past the first full length, not just on the one that
    // crosses it. Handlers added as once are dropped after their first run.
    if (b >= 1) Fire(s, s.end_, true);
}

void AnimationPlayer::Advance(float seconds) {
    if (paused_) return;
    // Negative time counts as none. The player's speed scales the fades too, not just the clip
    // times.
    const float dt = std::max(seconds, 0.f) * speed_;
    for (auto& s : states_) {
        if (s->weight_ != s->target_) {
            // Without a fade speed the step is 1, enough to cover the whole weight range at once;
            // min and max stop at the target.
            const float step = s->fadeSpeed_ > 0 ? s->fadeSpeed_ * dt : 1.f;
            s->weight_ = s->weight_ < s->target_ ? std::min(s->target_, s->weight_ + step)
                                                 : std::max(s->target_, s->weight_ - step);
        }
        // States fading out go on moving but fire no events. No callback runs in this loop, so the
        // list of states cannot grow under it.
        if (s.get() != current_ && s->weight_ > 0) s->time_ += dt * s->speed_;
    }
    // Kept in a local, because a callback may change current_. The time is advanced first, so
    // callbacks see the new time and may overwrite it.
    if (AnimationState* s = current_) {
        const float from = s->time_;
        s->time_ += dt * s->speed_;
        FireEvents(*s, from, s->time_);
    }
    // Sampling comes after the events, so a clip started by a callback shows in this same update.
    Sample();
}

void AnimationPlayer::Sample() {
    for (auto& ch : channels_) {
        ch->weight = 0;
        std::fill(ch->sum.begin(), ch->sum.end(), 0.f);
    }
    for (auto& s : states_) {
        if (s->weight_ <= 0) continue;
        const AnimationClip& clip = *s->clip_;
        float t = s->time_;
        // A looping clip of length 2 at time 5 is sampled at 1; one that does not loop holds its
        // last pose.
        if (clip.length > 0) t = s->loop_ ? std::fmod(t, clip.length) : std::min(t, clip.length);
        for (const auto& b : s->bindings_) {
            Channel& ch = *channels_[static_cast<std::size_t>(b.channel)];
            SampleTrack(clip.tracks[static_cast<std::size_t>(b.track)], t, ch.components, ch.scratch.data());
            float w = s->weight_;
            // q and -q are the same rotation but would cancel in a sum, so the sign is chosen to
            // agree with what has been added so far.
            if (IsRotation(ch.property) && ch.weight > 0) {
                // Keep quaternions in one hemisphere so that they average.
                float dot = 0;
                for (int c = 0; c < 4; ++c)
                    dot += ch.sum[c] * ch.scratch[c];
                if (dot < 0) w = -w;
            }
            for (int c = 0; c < ch.components; ++c)
                ch.sum[static_cast<std::size_t>(c)] += ch.scratch[static_cast<std::size_t>(c)] * w;
            // Adds the plain weight, not w, whose sign may have been turned for the sum.
            ch.weight += s->weight_;
        }
    }
    for (auto& chp : channels_) {
        Channel& ch = *chp;
        if (ch.weight <= 0) continue;
        Transform* node = ch.node.Get();
        if (!node) continue;
        // Less than full weight leaves part of the node's current value. Two states at 0.25 each
        // are averaged and then move the node halfway; a total of 1.5 is divided out and counts as
        // 1.
        const float w = std::min(ch.weight, 1.f);
        float* v = ch.sum.data();
        for (int c = 0; c < ch.components; ++c)
            v[c] /= ch.weight;
        auto mix = [w](float current, float value) { return current + (value - current) * w; };
        switch (ch.property) {
        case TrackProperty::Position: {
            const vec3 cur = node->LocalPosition();
            node->SetLocalPosition({mix(cur.x, v[0]), mix(cur.y, v[1]), mix(cur.z, v[2])});
            break;
        }
        case TrackProperty::Scale: {
            const vec3 cur = node->LocalScale();
            node->SetLocalScale({mix(cur.x, v[0]), mix(cur.y, v[1]), mix(cur.z, v[2])});
            break;
        }
        case TrackProperty::Rotation: {
            quat q(v[3], v[0], v[1], v[2]);
            const float len = glm::length(q);
            // Rotations that cancel out have no direction, so the node keeps its own.
            if (len < 1e-8f) break;
            q /= len;
            node->SetLocalRotation(w < 1 ? glm::slerp(node->LocalRotation(), q, w) : q);
            break;
        }
        case TrackProperty::Active: {
            const bool active = v[0] >= 0.5f;
            // A switch cannot be half set, so it follows the clip from half weight on, and
            // SetActive is called just for a real change.
            if (w >= 0.5f && node->object().ActiveSelf() != active) node->object().SetActive(active);
            break;
        }
        case TrackProperty::MorphWeights:
            // A clip may carry more weights than the mesh has targets; the surplus is ignored.
            if (ch.target)
                for (int c = 0; c < ch.components && c < ch.morph->MorphCount(); ++c)
                    ch.morph->SetMorphWeight(c, mix(ch.morph->MorphWeight(c), v[c]));
            break;
        case TrackProperty::Color:
            if (ch.target) {
                const engine::Color cur = ch.color->Color();
                ch.color->SetColor({mix(cur.r, v[0]), mix(cur.g, v[1]), mix(cur.b, v[2]), mix(cur.a, v[3])});
            }
            break;
        case TrackProperty::Alpha:
            if (ch.target && ch.color)
                ch.color->SetColor(ch.color->Color().WithAlpha(mix(ch.color->Color().a, v[0])));
            else if (ch.target && ch.alpha)
                ch.alpha->SetAlpha(mix(ch.alpha->Alpha(), v[0]));
            break;
        case TrackProperty::Float:
            // The averaged value is set directly, without mixing in the current one at partial
            // weight. A property that the target does not know is reported once per channel, not
            // on every frame.
            if (ch.target && !ch.floats->SetFloat(ch.name, v[0]) && !ch.warned) {
                ch.warned = true;
                Log::Warn("'{}' has no property '{}' for a clip to animate", node->Path(), ch.name);
            }
            break;
        }
    }
}

ENGINE_TYPE(ClipEventBinding)
ENGINE_TYPE(AnimationPlayer)

} // namespace engine
