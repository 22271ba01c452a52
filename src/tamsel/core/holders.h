#pragma once
/// Holders of one thing each: a lazily loaded settings asset per settings type, and one process-wide
/// instance per service type.
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/core/log.h"

#include <memory>
#include <typeindex>

namespace Tamsel {

/// The one instance of a settings type T (a registered struct). It loads from the content file
/// "settings/<T's registered name>.yaml"; when there is none, an instance with T's defaults stands in.
template <class T> class ScriptableSettings {
public:
    static T& Instance() {
        if (!instance_) {
            instance_ = LoadSettings();
            if (!instance_) {
                instance_ = std::make_shared<T>();
                engine::Log::Warn("T not found! Please create instance to setup and build again!");
            }
        }
        return *instance_;
    }
    static std::shared_ptr<T> LoadSettings() {
        const engine::TypeInfo* type = engine::Registry::ForClass(std::type_index(typeid(T)));
        if (type == nullptr) return nullptr;
        const std::string path = "settings/" + type->Name() + ".yaml";
        if (!engine::Assets::Exists(path)) return nullptr;
        return engine::Assets::Load<T>(path);
    }
    /// Forgets the instance (tests).
    static void ResetForTests() { instance_.reset(); }

private:
    static inline std::shared_ptr<T> instance_;
};

/// One process-wide instance of T, made with its default constructor on request.
template <class T> class Service {
public:
    static T* Get(bool createIfNotExists) {
        if (!instance_ && createIfNotExists) instance_.reset(new T());
        return instance_.get();
    }
    /// Holds this instance from now on (none allowed) and returns it.
    static T* Set(std::unique_ptr<T> instance) {
        instance_ = std::move(instance);
        return instance_.get();
    }

private:
    static inline std::unique_ptr<T> instance_;
};

} // namespace Tamsel
