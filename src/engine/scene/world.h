#pragma once
/// The world: every live object, the frame loop and the queues behind the lifecycle rules.
///
/// A frame: input; 0..n physics steps of the fixed step (FixedUpdate, simulation and contact callbacks,
/// after-step routines); update; late update; draw; end-of-frame routines; then destroyed memory is freed.
/// Components that became active are started before any physics step, timer or update of the frame.
#include "engine/scene/object.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Phase { Input, FixedStep, AfterFixedStep, Update, LateUpdate, Draw, EndOfFrame };

/// Hook orders: components run at kComponentOrder of their phase; engine systems place themselves around it.
inline constexpr int kComponentOrder = 0;
inline constexpr int kRoutineOrder = 50;

class World {
public:
    static World& Main();

    /// A new object, active unless its parent is not; a child of a template is a template.
    Object& Create(std::string name, Transform* parent = nullptr);
    /// The same with a transform of a derived kind (an interface rectangle).
    Object& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    /// A new template root: never active, never runs hooks; instantiating clones it.
    Object& CreateTemplate(std::string name);

    /// Runs one frame of the given real length.
    void Frame(float unscaledDelta);
    /// Whether Draw hooks run; a headless driver turns drawing on only for pictures.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    [[nodiscard]] bool Drawing() const { return drawing_; }
    /// How far between the last two physics steps the frame is drawn, in [0, 1).
    [[nodiscard]] float PhysicsAlpha() const { return alpha_; }
    /// Scaled seconds of frame time that the physics steps have yet to cover.
    [[nodiscard]] double PhysicsLag() const { return accumulator_; }
    /// Drops the time not yet stepped, so that the physics steps start afresh from this frame, as for a new scene:
    /// what starts now steps at the same moments of its frames, whatever ran before it.
    void ResetPhysicsLag() {
        accumulator_ = 0;
        alpha_ = 0;
    }
    /// Physics steps allowed in one frame; the rest of a long frame is dropped.
    void SetMaxStepsPerFrame(int steps) { maxSteps_ = steps < 1 ? 1 : steps; }

    /// Adds a system step to a phase, ordered by `order` then by arrival. Returns an id for RemoveHook.
    int AddHook(Phase phase, int order, std::function<void()> step);
    void RemoveHook(int id);

    /// Runs fn at the end of this frame, once (or of the next, when already past it).
    void AtEndOfFrame(const Tracked& owner, std::function<void()> fn);

    /// Destroys every object that is not persistent (a change of screen).
    void DestroySceneObjects();
    /// Destroys everything, runs the end-of-frame work and frees all memory (tests, shutdown).
    void Clear();

    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
    /// Live objects that are not templates.
    [[nodiscard]] std::size_t ObjectCount() const;
    template <class T> [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (!o->IsDestroyed() && !o->IsTemplate() && (includeInactive || o->ActiveInHierarchy()))
                if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T> [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (!o->IsDestroyed() && !o->IsTemplate() && (includeInactive || o->ActiveInHierarchy()))
                o->GetComponents(out);
        return out;
    }
    [[nodiscard]] Object* FindObject(std::string_view name) const;

    // Internal to the scene module.
    void QueueStart(Component& c);
    void QueueDestroy(Object& o);
    void QueueDestroy(Component& c);
    void List(Component& c);
    void Unlist(Component& c);
    void DrainStarts();
    void NoteDestroyed() { anyDestroyed_ = true; }

private:
    World();
    struct Hook {
        Phase phase;
        int order;
        int id;
        std::function<void()> step;
    };
    struct Deferred {
        SlotId owner;
        std::function<void()> fn;
    };
    void RunPhase(Phase phase);
    void RunComponents(std::vector<Component*>& list, unsigned skipBit, void (Component::*method)());
    void FinishFrame();
    void FreeDestroyed();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Hook> hooks_;
    std::array<std::vector<int>, 7> phaseIds_;
    int nextHook_ = 1;
    std::vector<Component*> update_, fixed_, late_;
    int iterating_ = 0;
    bool listsDirty_ = false;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Deferred> endOfFrame_;
    bool drawing_ = true;
    double accumulator_ = 0;
    float alpha_ = 0;
    int maxSteps_ = 5;
    bool anyDestroyed_ = false;
};

} // namespace engine
