#pragma once
/// The bridge to the phone's runtime as the framework calls it: objects of classes named by text, methods
/// called by name, static fields, callback proxies that implement an interface named by text, and messages
/// sent by name to a scene object. Here the "runtime" is a small registry of our own classes: the native-ad
/// plug-in's and the ad request builders (see native_plugin.h).
///
/// Calls run on the calling thread. A class or method the registry does not know throws BridgeError.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform::android {

class JavaObject;
class JavaProxy;

/// A class passed as a value (an adapter class).
struct JavaClass {
    std::string name;
    bool operator==(const JavaClass&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, JavaClass,
                               std::shared_ptr<JavaObject>, std::shared_ptr<JavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object of a registered class.
class JavaObject {
public:
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    virtual ~JavaObject() = default;
    [[nodiscard]] const std::string& ClassName() const { return className_; }
    /// Calls a method by name; an unknown one throws BridgeError.
    virtual JavaValue Call(const std::string& method, const JavaArgs& args) = 0;

protected:
    [[noreturn]] void NoMethod(const std::string& method) const;

private:
    std::string className_;
};

/// Implements an interface named by text: every call of one of its methods arrives in Invoke, on the thread
/// of the caller.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interface_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;
    [[nodiscard]] const std::string& Interface() const { return interface_; }
    virtual void Invoke(const std::string& method, const JavaArgs& args) = 0;

private:
    std::string interface_;
};

class Bridge {
public:
    using Constructor = std::function<std::shared_ptr<JavaObject>(const JavaArgs&)>;

    /// Makes a class known (a later registration of the name replaces it).
    static void Register(const std::string& className, Constructor make);
    static void RegisterStatic(const std::string& className, const std::string& field, JavaValue value);
    [[nodiscard]] static bool Knows(const std::string& className);

    static std::shared_ptr<JavaObject> New(const std::string& className, const JavaArgs& args = {});
    [[nodiscard]] static JavaValue GetStatic(const std::string& className, const std::string& field);
    static JavaValue Call(JavaObject& object, const std::string& method, const JavaArgs& args = {}) {
        return object.Call(method, args);
    }

    /// From the phone's side to the game: on the main thread, on a later frame, calls the bindable method of
    /// that name with the text on the first component of the named active scene object that has one. A
    /// missing object or method is warned about.
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

    /// The game's running activity, the first argument of the plug-in's constructors.
    static constexpr const char* kPlayerClass = "com.pinpolish.player.GamePlayer";
    static constexpr const char* kCurrentActivity = "currentActivity";
};

/// Reads one argument of a call as a type; a missing or other kind of argument throws BridgeError.
template <class T> const T& Arg(const JavaArgs& args, std::size_t index, const char* method) {
    if (index >= args.size() || !std::holds_alternative<T>(args[index]))
        throw BridgeError(std::string(method) + ": argument " + std::to_string(index) +
                          " is missing or of another kind");
    return std::get<T>(args[index]);
}

} // namespace platform::android
