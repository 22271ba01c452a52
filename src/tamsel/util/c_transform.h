#pragma once
/// Transform, hierarchy and activation helpers of the framework.
#include "engine/core/math.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
class Object;
class Transform;
} // namespace engine

namespace Tamsel::C {

using OptionalFloat = std::optional<float>;

/// The vector with the given components replaced.
[[nodiscard]] engine::vec3 Change(engine::vec3 v, OptionalFloat x = {}, OptionalFloat y = {}, OptionalFloat z = {});
[[nodiscard]] engine::vec2 Change(engine::vec2 v, OptionalFloat x = {}, OptionalFloat y = {});
/// The colour with its alpha replaced.
[[nodiscard]] engine::Color ChangeAlpha(engine::Color c, float alpha);

engine::Transform& SetPosition(engine::Transform& t, OptionalFloat x = {}, OptionalFloat y = {}, OptionalFloat z = {});
engine::Transform& SetLocalPosition(engine::Transform& t, OptionalFloat x = {}, OptionalFloat y = {},
                                    OptionalFloat z = {});
engine::Transform& SetLocalScale(engine::Transform& t, OptionalFloat x = {}, OptionalFloat y = {},
                                 OptionalFloat z = {});
engine::Transform& SetEulerAngles(engine::Transform& t, OptionalFloat x = {}, OptionalFloat y = {},
                                  OptionalFloat z = {});
engine::Transform& SetLocalEulerAngles(engine::Transform& t, OptionalFloat x = {}, OptionalFloat y = {},
                                       OptionalFloat z = {});
/// Sets the world scale through the local one; a parent scale of 0 on an axis gives no finite answer.
engine::Transform& SetLossyScale(engine::Transform& t, OptionalFloat x = {}, OptionalFloat y = {},
                                 OptionalFloat z = {});
engine::Transform& Reset(engine::Transform& t);

/// Destroys every child's object at the end of the frame, last child first.
void RemoveAllChildren(engine::Transform& t);
[[nodiscard]] engine::Transform* FindDeepChildBreadthFirst(engine::Transform& root, const std::string& transformName);
[[nodiscard]] engine::Transform* FindDeepChildDepthFirst(engine::Transform& root, const std::string& transformName);
/// Depth limit: 0 visits the root alone, 1 adds its children, a negative limit visits everything.
void TraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                       int depthLimit = -1);
void InverseTraverseHierarchy(engine::Transform& root, const std::function<void(engine::Transform&)>& operate,
                              int depthLimit = -1);
[[nodiscard]] engine::Transform*
SearchHierarchy(engine::Transform& root, const std::function<bool(engine::Transform&)>& match, int depthLimit = -1);
void ChangeLayersRecursively(engine::Transform& t, int layerIndex);
void ChangeLayersRecursively(engine::Transform& t, const std::string& layerName);
/// Descendants on the layer, each after its own matching descendants.
[[nodiscard]] std::vector<engine::Transform*> GetObjectsOfLayerInChilds(engine::Object& object, int layer);
[[nodiscard]] std::vector<engine::Transform*> GetObjectsOfLayerInChilds(engine::Object& object,
                                                                        const std::string& layerName);

void Enable(engine::Object& object);
void Enable(engine::Component& component);
void Disable(engine::Object& object);
void Disable(engine::Component& component);
void EnableParent(engine::Component& component);
void DisableParent(engine::Component& component);
bool TryGetParent(engine::Component& component, engine::Transform*& parent);
bool TryGetChild(engine::Component& component, engine::Transform*& child);
/// Present, enabled and active in the hierarchy.
[[nodiscard]] bool IsEnabled(const engine::Component* behaviour);

} // namespace Tamsel::C
