/*
 * Spawns, moves and draws short-lived sprite quads. Update passes the frame's time to Simulate,
 * which turns the emission rate and the due bursts into SpawnOne calls, then moves all live
 * particles and drops the expired ones. Render only reads what Simulate left, building one quad a
 * particle for the batch. Positions are kept either in the object's space or in the world's, and
 * spawning, gravity and drawing must agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/content/type.h"
#include "engine/core/clock.h"
#include "engine/render/batch2d.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kGravity = -9.81f;
std::uint64_t g_seeds = 0x9E3779B97F4A7C15ull;
} // namespace

void FloatRange::Describe(engine::Type<FloatRange>& type) {
    type.Field("min", &FloatRange::min).Field("max", &FloatRange::max);
}
void ParticleBurst::Describe(engine::Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(engine::Type<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColorA", &ParticleSystem::startColorA)
        .Field("startColorB", &ParticleSystem::startColorB)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sprite", &ParticleSystem::sprite);
}

void ParticleSystem::Awake() {
    // Each system that wakes steps the shared counter, so systems start from different numbers.
    // Next needs a seed other than zero, since its shifts would keep zero at zero for good.
    seed_ = (g_seeds += 0x9E3779B97F4A7C15ull);
    // A negative limit would turn into a huge size here.
    particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    if (playOnAwake) Play();
}

// Restarts the schedule only; particles still alive from an earlier run stay.
void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

// A xorshift step, then the top 24 bits as a fraction from 0 to just under 1; 24 bits are what a
// float holds exactly. A range with equal ends gives that value but still advances the sequence.
float ParticleSystem::Next(float min, float max) {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 7;
    seed_ ^= seed_ << 17;
    float f = static_cast<float>(seed_ >> 40) / static_cast<float>(1ull << 24);
    return min + (max - min) * f;
}

void ParticleSystem::SpawnOne() {
    // At the limit the request is dropped, not put off until there is room.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p{};
    vec3 dir{0, 1, 0}, offset{0};
    switch (shape) {
    case ParticleShape::Point:
        break;
    case ParticleShape::Circle: {
        float a = Next(0, 2 * glm::pi<float>());
        dir = {std::cos(a), std::sin(a), 0};
        // The square root spreads the starts evenly over the disc: a draw of 0.25 lands at half
        // the radius, within which a quarter of the area lies. Without it they would crowd the
        // centre.
        offset = dir * (radius * std::sqrt(Next(0, 1)));
        break;
    }
    case ParticleShape::Cone: {
        // Measured from the up axis within the XY plane: 0 points along +y, 90 along -x.
        float a = Next(-angle, angle) * kDegToRad;
        dir = {-std::sin(a), std::cos(a), 0};
        offset = vec3(Next(-radius, radius), 0, 0);
        break;
    }
    case ParticleShape::Box:
        offset = vec3(Next(-0.5f, 0.5f), Next(-0.5f, 0.5f), Next(-0.5f, 0.5f)) * boxSize;
        break;
    }
    p.velocity = dir * Next(startSpeed.min, startSpeed.max);
    p.position = offset;
    // World particles are placed once, here, so later moves of the object leave them behind.
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(offset);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    // Kept above zero because Render divides the age by it.
    p.lifetime = std::max(Next(startLifetime.min, startLifetime.max), 1e-3f);
    p.size = Next(startSize.min, startSize.max);
    p.rotation = Next(startRotation.min, startRotation.max);
    p.spin = Next(angularVelocity.min, angularVelocity.max);
    p.color = Lerp(startColorA, startColorB, Next(0, 1));
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        SpawnOne();
}

void ParticleSystem::Update() { Simulate(Clock::Main().DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        float before = time_;
        time_ += dt;
        // The fraction of a particle left over is carried to the next step. At 10 a second and
        // steps of 0.016 s, the debt grows by 0.16, so the seventh step reaches 1.12, emits one
        // and keeps 0.12.
        emitDebt_ += rateOverTime * dt;
        int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
        // The walk stops at the first burst not yet due, so the list must be in order of time.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) {
            if (bursts[nextBurst_].time >= before || before == 0) Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        if (time_ >= duration) {
            if (looping) {
                time_ -= duration;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    vec3 gravity{0, kGravity * gravityModifier, 0};
    // Local particles move in the object's axes, so the world's pull is turned into those to still
    // point down when the object is tilted.
    if (simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        // The velocity changes first, and the position then uses the new one. Particles emitted in
        // this step are advanced by the whole dt too.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Render(RenderContext& context) {
    if (particles_.empty()) return;
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    vec2 uvMin = sprite ? sprite->UvMin() : vec2(0), uvMax = sprite ? sprite->UvMax() : vec2(1);
    mat4 m = simulationSpace == SimulationSpace::Local ? DrawMatrix() : mat4(1);
    // The matrix moves only the centres, so the quad's size needs the scale separately; the x
    // scale serves both sides.
    float scale = simulationSpace == SimulationSpace::Local ? transform().LossyScale().x : 1.f;
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        float half = 0.5f * p.size * sizeOverLifetime.Evaluate(life) * scale;
        vec3 c = vec3(m * vec4(p.position, 1));
        float a = p.rotation * kDegToRad;
        // The sides are built in the world's XY plane, so the object's own rotation does not turn
        // the quads.
        vec3 x = vec3(std::cos(a), std::sin(a), 0) * half, y = vec3(-std::sin(a), std::cos(a), 0) * half;
        Quad2D q;
        q.corners[0] = c - x - y;
        q.corners[1] = c + x - y;
        q.corners[2] = c + x + y;
        q.corners[3] = c - x + y;
        // Corner 0 is the lower left one; it takes the larger v because v runs down the picture.
        q.uvs[0] = {uvMin.x, uvMax.y};
        q.uvs[1] = {uvMax.x, uvMax.y};
        q.uvs[2] = {uvMax.x, uvMin.y};
        q.uvs[3] = {uvMin.x, uvMin.y};
        q.color = p.color * colorOverLifetime.Evaluate(life);
        context.batch.Draw(q, texture);
    }
}

ENGINE_TYPE(FloatRange)
ENGINE_TYPE(ParticleBurst)
ENGINE_ENUM(ParticleShape, Point, Circle, Cone, Box)
ENGINE_ENUM(SimulationSpace, Local, World)
ENGINE_TYPE(ParticleSystem, Renderer)

} // namespace engine
