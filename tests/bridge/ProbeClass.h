#pragma once
// ProbeClass: a Java class of the tests, "com.tarnkit.<name>.<name>", whose methods answer what the gateway's
// tests need: "Void" (returns nothing), "Bool" (true), "Int" (7), "Echo" (its string argument, null for null),
// "Attached" (whether the calling thread is attached, as a bool), "Later" (calls its proxy's OnCallback() on the
// class's thread). Registered once per name in the process's VM.

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaVm.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Bridge::Testing {

class ProbeClass final : public Platform::Java::JavaClass {
public:
    ProbeClass(Platform::Java::JavaVm& vm, const std::string& name) : JavaClass(vm, name) {
        using Platform::Java::JavaValue;
        using Args = std::vector<JavaValue>;
        DefineMethod("Void", [](const Args&) { return JavaValue(); });
        DefineMethod("Bool", [](const Args&) { return JavaValue(true); });
        DefineMethod("Int", [](const Args&) { return JavaValue(std::int32_t{7}); });
        DefineMethod("Echo", [this](const Args& arguments) {
            return Platform::Java::JavaString(Platform::Java::JavaArguments(Name(), "Echo", arguments, 1).String(0));
        });
        DefineMethod("Attached", [this](const Args&) { return JavaValue(Vm().IsCurrentThreadAttached()); });
        DefineMethod("Later", [this](const Args& arguments) {
            Platform::Java::JavaProxyRef proxy = Platform::Java::JavaArguments(Name(), "Later", arguments, 1).Proxy(0);
            Answer([proxy] { proxy->CallFromJava("OnCallback", {}); });
            return JavaValue();
        });
    }

    // The probe of that name in the process's VM, registered on first use.
    static std::shared_ptr<ProbeClass> Registered(const std::string& typeName) {
        static std::mutex mutex;
        const std::lock_guard lock(mutex);
        Platform::Java::JavaVm& vm = Platform::Java::JavaVm::Current();
        const std::string name = "com.tarnkit." + typeName + "." + typeName;
        if (vm.Lookup(name) == nullptr) {
            vm.RegisterClass(std::make_shared<ProbeClass>(vm, name));
        }
        return std::dynamic_pointer_cast<ProbeClass>(vm.Lookup(name));
    }
};

} // namespace Bridge::Testing
