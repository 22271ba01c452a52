#pragma once
/// Components that drive one transform property with a damped spring. SpringTo carries the property to a
/// target; Nudge gives it an impulse so it swings away and comes back. The motion runs as a routine of the
/// component, so deactivating or destroying the object ends it (and leaves the spring at rest).
///
///     obj.GetComponent<Tamsel::SpringLocalScaleComponent>()->Nudge({4, 4, 4});
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "tamsel/core/base_mono.h"
#include "tamsel/spring/spring.h"

namespace engine {
template <class T> class Type;
}

namespace Tamsel {

template <class T> class INudgeable {
public:
    virtual ~INudgeable() = default;
    virtual void Nudge(T value) = 0;
};
template <class T> class ISpringTo {
public:
    virtual ~ISpringTo() = default;
    virtual void SpringTo(T target) = 0;
};

class BaseSpringComponent : public BaseMono {
public:
    float damping = 26;
    float stiffness = 169;
    static void Describe(engine::Type<BaseSpringComponent>& type);
};

/// The mechanism of every spring component: V is the sprung value, read from and written to the property.
template <class V> class SpringComponent : public BaseSpringComponent, public INudgeable<V>, public ISpringTo<V> {
public:
    void SpringTo(V target) override;
    void Nudge(V value) override;
    [[nodiscard]] const SpringVector<V::length()>& Spring() const { return spring_; }

    void Awake() override;

protected:
    virtual V Read() const = 0;
    virtual void Write(V value) = 0;
    /// Whether the property stands at the value.
    virtual bool At(V value) const;
    void OnDisabled() override { spring_.Reset(); }

private:
    void ApplySettings();
    static bool AtRest(V velocity);
    engine::Routine SpringRoutine(V target);
    engine::Routine NudgeRoutine(V impulse);
    SpringVector<V::length()> spring_;
};

class SpringLocalPosition2DComponent final : public SpringComponent<engine::vec2> {
protected:
    engine::vec2 Read() const override;
    void Write(engine::vec2 value) override;
};
class SpringLocalPosition3DComponent final : public SpringComponent<engine::vec3> {
protected:
    engine::vec3 Read() const override;
    void Write(engine::vec3 value) override;
};
class SpringPosition2DComponent final : public SpringComponent<engine::vec2> {
protected:
    engine::vec2 Read() const override;
    void Write(engine::vec2 value) override;
};
class SpringPosition3DComponent final : public SpringComponent<engine::vec3> {
protected:
    engine::vec3 Read() const override;
    void Write(engine::vec3 value) override;
};
class SpringLocalScaleComponent final : public SpringComponent<engine::vec3> {
protected:
    engine::vec3 Read() const override;
    void Write(engine::vec3 value) override;
};
/// Springs the world rotation's Euler angles as plain numbers: from 350 to 10 degrees it turns back 340.
class SpringRotationComponent final : public SpringComponent<engine::vec3> {
public:
    using SpringComponent<engine::vec3>::SpringTo;
    using SpringComponent<engine::vec3>::Nudge;
    void SpringTo(engine::vec3 eulerTarget) override;
    void SpringTo(engine::quat target);
    void Nudge(engine::quat impulse);

protected:
    engine::vec3 Read() const override;
    void Write(engine::vec3 value) override;
    bool At(engine::vec3 euler) const override;
};

} // namespace Tamsel
