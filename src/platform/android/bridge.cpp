/*
 * Keeps a process-wide registry of constructors by class name and of static values by class and
 * field, and delivers text messages to scene components. One mutex guards both maps, and New and
 * GetStatic throw BridgeError for a name they do not find. Messages bypass the registry: they are
 * queued through Later and matched to an object and a method by name when they run.
 */
#include "platform/android/bridge.h"

#include "engine/content/type.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/services/later.h"

#include <typeindex>

namespace platform::android {
namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, Bridge::Constructor> classes;
    std::map<std::pair<std::string, std::string>, JavaValue> statics;
};

// Built on first use, so registrations made during static initialisation find it ready in whatever
// order they run.
Registry& R() {
    static Registry registry;
    return registry;
}

/// The running activity: the object the plug-in's views would hang from.
class Activity final : public JavaObject {
public:
    Activity() : JavaObject("android.app.Activity") {}
    JavaValue Call(const std::string& method, const JavaArgs&) override { NoMethod(method); }
};

// The flag exists for its initialiser's side effect, which puts the activity among the static
// fields. The pointer is stored as the base type because that is the alternative JavaValue holds.
const bool kActivityKnown = [] {
    Bridge::RegisterStatic(Bridge::kPlayerClass, Bridge::kCurrentActivity,
                           std::shared_ptr<JavaObject>(std::make_shared<Activity>()));
    return true;
}();

} // namespace

void JavaObject::NoMethod(const std::string& method) const {
    throw BridgeError(className_ + " has no method " + method);
}

void Bridge::Register(const std::string& className, Constructor make) {
    std::lock_guard hold(R().lock);
    R().classes[className] = std::move(make);
}

void Bridge::RegisterStatic(const std::string& className, const std::string& field, JavaValue value) {
    std::lock_guard hold(R().lock);
    R().statics[{className, field}] = std::move(value);
}

bool Bridge::Knows(const std::string& className) {
    std::lock_guard hold(R().lock);
    return R().classes.contains(className);
}

std::shared_ptr<JavaObject> Bridge::New(const std::string& className, const JavaArgs& args) {
    Constructor make;
    {
        std::lock_guard hold(R().lock);
        auto found = R().classes.find(className);
        if (found == R().classes.end()) throw BridgeError("no class " + className);
        // Copied out so that the constructor runs after the lock is released. The mutex is not
        // recursive, so a constructor that used the registry itself would otherwise deadlock.
        make = found->second;
    }
    return make(args);
}

JavaValue Bridge::GetStatic(const std::string& className, const std::string& field) {
    (void)kActivityKnown;
    std::lock_guard hold(R().lock);
    auto found = R().statics.find({className, field});
    if (found == R().statics.end()) throw BridgeError("no static field " + className + "." + field);
    return found->second;
}

void Bridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    // The texts are captured by value because the caller's references may be gone by then. The
    // object is looked up on delivery, so one that has left the scene meanwhile ends in a warning.
    Later::Post(0, [objectName, method, text] {
        engine::Object* object = engine::World::Main().FindObject(objectName);
        if (!object) {
            engine::Log::Warn("A message {} came for the object {}, which is not in the scene", method, objectName);
            return;
        }
        for (const auto& component : object->Components()) {
            const engine::TypeInfo* type = component->Type();
            // Passing over dead components lets a living one further on answer the message.
            if (!type || !component->IsAlive()) continue;
            if (const engine::MethodInfo* m = type->FindMethod(method)) {
                m->invoke(component.get(), text);
                return;
            }
        }
        engine::Log::Warn("No component of {} answers the message {}", objectName, method);
    });
}

} // namespace platform::android
