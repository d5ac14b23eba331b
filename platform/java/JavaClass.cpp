#include "platform/java/JavaClass.h"

#include <map>
#include <mutex>
#include <utility>

namespace Platform::Java {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

JavaClass::JavaClass(std::string name) : name_(std::move(name)) {
    if (name_.empty()) {
        throw Runtime::ArgumentError("A Java class has a name.", "name");
    }
}

JavaValue JavaClass::CallStatic(std::string_view method, const std::vector<JavaValue>& arguments) {
    return InvokeStatic(method, arguments);
}

void JavaClass::Register(std::shared_ptr<JavaClass> javaClass) {
    if (javaClass == nullptr) {
        throw Runtime::ArgumentNullError("javaClass");
    }
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const std::string name = javaClass->Name();
    if (!registry.classes.emplace(name, std::move(javaClass)).second) {
        throw Runtime::ArgumentError("A Java class named '" + name + "' is registered already.", "javaClass");
    }
}

std::shared_ptr<JavaClass> JavaClass::ForName(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.classes.find(name);
    if (found == registry.classes.end()) {
        throw JavaError("java.lang.ClassNotFoundException: " + std::string(name));
    }
    return found->second;
}

void JavaClass::ThrowNoSuchMethod(std::string_view method, const std::vector<JavaValue>& arguments) const {
    throw JavaError("java.lang.NoSuchMethodError: " + name_ + "." + std::string(method) + "(" +
                    std::to_string(arguments.size()) + " arguments)");
}

} // namespace Platform::Java
