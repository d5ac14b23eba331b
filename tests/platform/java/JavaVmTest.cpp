/*
 * Builds a JavaVm around one fake class, calls it the way native code calls Java and compares each
 * answer or error text with the one expected. Calls go out through a handle from FindClass to the
 * lambdas that Sample defines; calls the other way enter through CallFromJava and end in
 * Recorder's Invoke. The fixture gives each of its tests a new VM, so call logs and handle counts
 * start from nothing. The last test reads the process's own VM instead and resets it when done.
 */
#include "platform/java/JavaVm.h"

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "platform/java/JavaArguments.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaValue.h"
#include "runtime/Errors.h"
#include "tests/platform/java/DataFolderScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VmFakes {

// A class with one method of each result kind and a static field.
class Sample final : public Platform::Java::JavaClass {
public:
    // The Java name passed to the base class is the key for FindClass and Lookup, and it is the
    // name the VM's own error texts show.
    explicit Sample(Platform::Java::JavaVm& vm) : JavaClass(vm, "org.example.Sample") {
        using Platform::Java::JavaValue;
        DefineMethod("flag", [](const std::vector<JavaValue>&) { return JavaValue(true); });
        DefineMethod("count", [](const std::vector<JavaValue>&) { return JavaValue(std::int32_t{3}); });
        // JavaArguments checks the call before the value is used: its last argument, 1, is the
        // number of arguments wanted, and String(0) takes a string or null. The names given to it
        // are the ones in its messages, so these read "Sample.text" and not the full Java name.
        // Index 0 is reported as argument 1. A null argument comes back as no string.
        DefineMethod("text", [](const std::vector<JavaValue>& arguments) {
            return Platform::Java::JavaString(Platform::Java::JavaArguments("Sample", "text", arguments, 1).String(0));
        });
        DefineStaticStringField("NAME", [] { return std::optional<std::string>("sample"); });
    }
};

// A proxy that echoes its arguments' kinds.
class Recorder final : public Platform::Java::JavaProxy {
public:
    BRINDLE_OBJECT(Recorder)
    Recorder() : JavaProxy("org.example.Listener") {}
    std::vector<std::string> kinds;

protected:
    // Arguments are noted by kind and not by value, one entry each in the order passed, and the
    // empty result is a Java null. A name other than "on" goes to ThrowNoSuchMethod with its
    // arguments.
    Platform::Java::JavaValue Invoke(std::string_view method,
                                     const std::vector<Platform::Java::JavaValue>& arguments) override {
        if (method != "on") {
            ThrowNoSuchMethod(method, arguments);
        }
        for (const auto& argument : arguments) {
            kinds.emplace_back(Platform::Java::JavaKindName(argument));
        }
        return {};
    }
};
BRINDLE_TYPE(Recorder, "VmFakes", "Recorder", Bases<Platform::Java::JavaProxy>);

} // namespace VmFakes

namespace {

using Platform::Java::JavaException;
using Platform::Java::JavaIntArray;
using Platform::Java::JavaStringArray;
using Platform::Java::JavaValue;
using Platform::Java::JavaVm;

// The order of the members matters: capture is built from sink, so sink must come first, and vm,
// declared last, is destroyed first, while its log messages are still captured.
class JavaVmTest : public ::testing::Test {
protected:
    // The class takes a reference to the VM it is registered in, so it must not outlive this
    // fixture's vm.
    void SetUp() override { vm.RegisterClass(std::make_shared<VmFakes::Sample>(vm)); }

    std::shared_ptr<Engine::CaptureLogSink> sink = std::make_shared<Engine::CaptureLogSink>();
    Engine::ScopedLogSink capture{sink};
    JavaVm vm;
};

TEST_F(JavaVmTest, ClassesMethodsFieldsAndTheirErrors) {
    const auto sample = vm.FindClass("org.example.Sample");
    vm.FindClass("org.example.Sample");
    // Each FindClass counts as a handle made, even for a class found before: two lookups give 2.
    EXPECT_EQ(vm.HandlesMade("org.example.Sample"), 2);
    EXPECT_TRUE(vm.CallStaticBoolean(sample, "flag", {}));
    EXPECT_EQ(vm.CallStaticInt(sample, "count", {}), 3);
    EXPECT_EQ(vm.CallStaticString(sample, "text", {std::string("a")}), "a");
    EXPECT_EQ(vm.CallStaticString(sample, "text", {JavaValue()}), std::nullopt);
    EXPECT_EQ(vm.GetStaticStringField(sample, "NAME"), "sample");

    struct Case {
        std::function<void()> call;
        std::string text;
    };
    // Each case pairs a failing call with its whole error text, Java exception name included.
    // Between them they cover an unknown class, method and field, a result kind that differs from
    // the one asked for, a wrong number of arguments and an argument of the wrong kind.
    const std::vector<Case> cases = {
        {[&] { vm.FindClass("org.example.Missing"); }, "java.lang.ClassNotFoundException: org.example.Missing"},
        {[&] { vm.CallStaticVoid(sample, "gone", {}); },
         "java.lang.NoSuchMethodError: no static method \"gone\" in class org.example.Sample"},
        {[&] { vm.CallStaticInt(sample, "flag", {}); },
         "java.lang.NoSuchMethodError: static method \"flag\" of class org.example.Sample returns boolean, not int"},
        {[&] { vm.CallStaticString(sample, "text", {}); },
         "java.lang.NoSuchMethodError: Sample.text takes 1 arguments, not 0"},
        {[&] { vm.CallStaticString(sample, "text", {std::int32_t{1}}); },
         "java.lang.IllegalArgumentException: Sample.text: argument 1 cannot be int"},
        {[&] { vm.GetStaticStringField(sample, "OTHER"); },
         "java.lang.NoSuchFieldError: no static field \"OTHER\" in class org.example.Sample"},
    };
    // Reaching the line after the call means nothing was thrown. An error of another type than
    // JavaException is not caught here and fails the test.
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const JavaException& error) {
            EXPECT_EQ(error.what(), c.text);
        }
    }
    // Misuse by the native side is a Runtime error, not a Java exception: a null handle here, and
    // below a second class under a name already registered in SetUp.
    EXPECT_THROW(vm.CallStaticVoid(nullptr, "flag", {}), Runtime::ArgumentNullError);
    EXPECT_THROW(vm.RegisterClass(std::make_shared<VmFakes::Sample>(vm)), Runtime::ArgumentError);
    // The log holds every call, failed or not.
    EXPECT_EQ(sample->Calls().size(), 8U);
}

// A scripted failure stays until StopFailing, and a hook set with OnCall gets the arguments of the
// call. Reset clears the call log and the hook but keeps the defined methods: count still answers
// 3 afterwards, while seen stays at one entry.
TEST_F(JavaVmTest, ScriptHooksFailAndRunAfterACall) {
    const auto sample = vm.FindClass("org.example.Sample");
    sample->Fail("count", "broken");
    EXPECT_THROW(vm.CallStaticInt(sample, "count", {}), JavaException);
    sample->StopFailing("count");
    std::vector<std::string> seen;
    sample->OnCall("count", [&seen](const std::vector<JavaValue>& arguments) {
        seen.push_back("after count with " + std::to_string(arguments.size()));
    });
    EXPECT_EQ(vm.CallStaticInt(sample, "count", {}), 3);
    EXPECT_EQ(seen, std::vector<std::string>{"after count with 0"});
    sample->Reset();
    EXPECT_TRUE(sample->Calls().empty());
    EXPECT_EQ(vm.CallStaticInt(sample, "count", {}), 3);
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(JavaVmTest, ValuesCrossWithTheirKinds) {
    auto recorder = std::make_shared<VmFakes::Recorder>();
    EXPECT_TRUE(recorder
                    ->CallFromJava("on", {JavaValue(), true, std::int32_t{1}, std::int64_t{2}, 0.5, std::string("s"),
                                          JavaStringArray{std::nullopt}, JavaIntArray{1, 2},
                                          Platform::Java::JavaProxyRef(recorder), Platform::Java::JavaProxyRef()})
                    .has_value());
    // Ten values go in and ten kinds come out. An array holding one null string is still a string
    // array, but a null proxy reference has the kind null, just like an empty JavaValue.
    EXPECT_EQ(recorder->kinds, (std::vector<std::string>{"null", "boolean", "int", "long", "double", "java.lang.String",
                                                         "java.lang.String[]", "int[]", "proxy", "null"}));
    // Nulls read as empty values, or as none through std::optional.
    EXPECT_EQ(Platform::Java::JavaValueAs<std::string>(JavaValue()), "");
    EXPECT_EQ(Platform::Java::JavaValueAs<std::optional<std::string>>(JavaValue()), std::nullopt);
    EXPECT_TRUE(Platform::Java::JavaValueAs<JavaStringArray>(JavaValue()).empty());
    EXPECT_EQ(Platform::Java::JavaValueAs<Platform::Java::JavaProxyRef>(JavaValue()), nullptr);
    // Reading a value as another kind converts nothing: the int 1 is not taken for true, and a
    // string is not taken for an array.
    EXPECT_THROW(Platform::Java::JavaValueAs<bool>(JavaValue(std::int32_t{1})), Runtime::InvalidCastError);
    EXPECT_THROW(Platform::Java::JavaValueAs<JavaIntArray>(JavaValue(std::string("x"))), Runtime::InvalidCastError);
}

// The process's VM holds the class table: every stand-in class is found by its Java name.
TEST(JavaClassTableTest, ThePluginsClassesAreRegistered) {
    const PlatformTests::DataFolderScope dataFolder;
    JavaVm& vm = JavaVm::Current();
    for (const char* name :
         {"android.os.Build$VERSION", "com.tarnkit.QxActivity.QxActivity",
          "com.tarnkit.QxNetworkReachability.QxNetworkReachability",
          "com.tarnkit.QxNotificationManager.QxNotificationManager", "com.tarnkit.QxSocialGPGS.QxSocialGPGS",
          "com.tarnkit.QxSocialGPGS.QxLocalUserGPGS", "com.tarnkit.QxSocialGPGS.QxSavedGamesGPGS",
          "org.zellum.foundation.apphost.AppHost", "org.zellum.foundation.storage.StorageService"}) {
        EXPECT_NE(vm.Lookup(name), nullptr) << name;
    }
    // This VM is shared by the whole process, so it is reset before the test ends, while
    // dataFolder is still in scope.
    vm.ResetForTests();
}

} // namespace
