#pragma once
/// Sprite particles for effects: emission over time and in bursts from a shape, ranges for the start values,
/// gravity, size, colour and alpha over life, spin, in local or world space. Simulates in Update on scaled
/// time whether or not anything is drawn, so an effect's IsAlive holds in headless runs. Particles draw their
/// own random numbers: effects never shift the game's random sequence.
#include "engine/render/curve.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Sprite;

enum class ParticleShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

struct FloatRange {
    float min = 0, max = 0;
    static void Describe(engine::Type<FloatRange>& type);
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Describe(engine::Type<ParticleBurst>& type);
};

class ParticleSystem : public Renderer {
public:
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    int maxParticles = 200;
    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{2, 2};
    FloatRange startSize{0.2f, 0.2f};
    /// Degrees.
    FloatRange startRotation{0, 0};
    /// Degrees a second.
    FloatRange angularVelocity{0, 0};
    Color startColorA = Color::White(), startColorB = Color::White();
    /// World gravity (y -9.81) times this.
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.1f;
    /// Half-angle of the cone around the object's up axis, degrees.
    float angle = 25;
    vec3 boxSize{1, 1, 0};
    Curve sizeOverLifetime = Curve::Constant(1);
    /// Multiplies the start colour; alpha too.
    Gradient colorOverLifetime;
    std::shared_ptr<Sprite> sprite;

    static void Describe(engine::Type<ParticleSystem>& type);

    void Play();
    /// Stops emitting; live particles run out. With clear, they vanish too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    /// Emits now, outside the schedule.
    void Emit(int count);
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    /// Playing or with particles left.
    [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
    [[nodiscard]] std::size_t ParticleCount() const { return particles_.size(); }

    void Awake() override;
    void Update() override;
    void Render(RenderContext& context) override;

    /// Advances by dt seconds (Update calls it with the frame's scaled time).
    void Simulate(float dt);

private:
    struct Particle {
        vec3 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };
    float Next(float min, float max);
    void SpawnOne();

    std::vector<Particle> particles_;
    float time_ = 0, emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
    bool playing_ = false;
    std::uint64_t seed_ = 0;
};

} // namespace engine
