/*
 * Tests the static gateway that turns a C++ type's name into a Java class and calls that class's
 * methods. A first call builds the full class name, looks the class up and keeps the handle; later
 * calls reuse it. Probe classes with fixed answers are registered under the names the gateway
 * looks for, so arguments, converted results and failures can be compared exactly. The name and
 * handle belong to the C++ type and outlive a test, so a test that needs a fresh gateway uses a
 * type of its own.
 */
#include "bridge/QxAndroidJavaSingletone.h"

#include "BridgeFixture.h"
#include "ProbeClass.h"
#include "platform/java/JavaException.h"
#include "runtime/TypeInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace GatewayTest {
// Empty tag types: the gateway needs just their registered type name. QxNamedProbe is kept for
// renaming and QxMissingProbe for a class that does not exist at first, so neither disturbs the
// handle of this one.
struct QxGatewayProbe {};
BRINDLE_TYPE(QxGatewayProbe, "GatewayTest", "QxGatewayProbe");
struct QxNamedProbe {};
BRINDLE_TYPE(QxNamedProbe, "GatewayTest", "QxNamedProbe");
struct QxMissingProbe {};
BRINDLE_TYPE(QxMissingProbe, "GatewayTest", "QxMissingProbe");
} // namespace GatewayTest

namespace {

using Bridge::Testing::BridgeTest;
using Bridge::Testing::ProbeClass;
using Platform::Java::JavaException;
using Platform::Java::JavaValue;

class QxAndroidJavaSingletoneTest : public BridgeTest {};

TEST_F(QxAndroidJavaSingletoneTest, ReachesTheClassOfTheTypeNameWithArgumentsAndResults) {
    using Gateway = QxAndroidJavaSingletone<GatewayTest::QxGatewayProbe>;
    const auto probe = ProbeClass::Registered("QxGatewayProbe");
    // The probe lives in the process's VM and is shared with other tests, so earlier calls must go
    // before the five below are counted.
    probe->ClearCalls();

    Gateway::CallStatic("Void", {});
    EXPECT_TRUE(Gateway::CallStatic<bool>("Bool", {}));
    EXPECT_EQ(Gateway::CallStatic<std::int32_t>("Int", {}), 7);
    EXPECT_EQ(Gateway::CallStatic<std::optional<std::string>>("Echo", {std::string("hi")}), "hi");
    // A null string reaches Java as null, and a null result is none.
    EXPECT_EQ(Gateway::CallStatic<std::optional<std::string>>("Echo", {JavaValue()}), std::nullopt);

    EXPECT_EQ(Gateway::ClassName(), "QxGatewayProbe");
    EXPECT_EQ(Gateway::Instance()->Name(), "com.tarnkit.QxGatewayProbe.QxGatewayProbe");
    const auto calls = probe->Calls();
    ASSERT_EQ(calls.size(), 5U);
    EXPECT_TRUE(calls[0].arguments.empty());
    // Index 4 is the fifth call, the Echo given a null. The argument arrives as the empty
    // alternative of the variant, not as an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(calls[4].arguments.at(0)));
    // One handle for every call.
    EXPECT_EQ(vm().HandlesMade("com.tarnkit.QxGatewayProbe.QxGatewayProbe"), 1);
}

TEST_F(QxAndroidJavaSingletoneTest, ARegisteredNameHoldsUntilTheHandleIsMade) {
    using Gateway = QxAndroidJavaSingletone<GatewayTest::QxNamedProbe>;
    ProbeClass::Registered("RenamedProbe");
    // Must come before the first call. No class is registered under the type's own name, so the
    // call below can succeed through the new name alone.
    Gateway::RegisterClassName("RenamedProbe");
    EXPECT_TRUE(Gateway::CallStatic<bool>("Bool", {}));
    EXPECT_EQ(Gateway::Instance()->Name(), "com.tarnkit.RenamedProbe.RenamedProbe");

    // A later name changes the name, not the handle made.
    Gateway::RegisterClassName("Elsewhere");
    EXPECT_EQ(Gateway::ClassName(), "Elsewhere");
    EXPECT_EQ(Gateway::Instance()->Name(), "com.tarnkit.RenamedProbe.RenamedProbe");
}

TEST_F(QxAndroidJavaSingletoneTest, FailuresReachTheCaller) {
    using Missing = QxAndroidJavaSingletone<GatewayTest::QxMissingProbe>;
    try {
        Missing::CallStatic("Void", {});
        // FAIL() returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "no class";
    } catch (const JavaException& error) {
        EXPECT_EQ(error.ExceptionClass(), JavaException::ClassNotFound);
        EXPECT_STREQ(error.what(), "java.lang.ClassNotFoundException: com.tarnkit.QxMissingProbe.QxMissingProbe");
    }
    // The failed attempt made no handle: once the class exists, the next use finds it.
    ProbeClass::Registered("QxMissingProbe");
    // A failed lookup must not be remembered, or a class that becomes available later would stay
    // out of reach.
    EXPECT_TRUE(Missing::CallStatic<bool>("Bool", {}));

    using Gateway = QxAndroidJavaSingletone<GatewayTest::QxGatewayProbe>;
    ProbeClass::Registered("QxGatewayProbe");
    EXPECT_THROW(Gateway::CallStatic("NoSuchMethod", {}), JavaException);
    // A result of another kind than asked for, and arguments the method does not take.
    EXPECT_THROW(Gateway::CallStatic<bool>("Int", {}), JavaException);
    // Echo reads exactly one string: true has the wrong kind, and the empty list on the next line
    // has the wrong length.
    EXPECT_THROW(Gateway::CallStatic<std::optional<std::string>>("Echo", {true}), JavaException);
    EXPECT_THROW(Gateway::CallStatic<std::optional<std::string>>("Echo", {}), JavaException);

    // A failure the Java code throws.
    const auto probe = ProbeClass::Registered("QxGatewayProbe");
    // Makes the probe throw in place of its usual answer. The message must come back behind the
    // Java exception class.
    probe->Fail("Bool", "the activity is gone");
    try {
        Gateway::CallStatic<bool>("Bool", {});
        FAIL() << "told to fail";
    } catch (const JavaException& error) {
        EXPECT_STREQ(error.what(), "java.lang.RuntimeException: the activity is gone");
    }
}

TEST_F(QxAndroidJavaSingletoneTest, TheMainThreadCallsWithoutAttaching) {
    using Gateway = QxAndroidJavaSingletone<GatewayTest::QxGatewayProbe>;
    ProbeClass::Registered("QxGatewayProbe");
    // True together with zero attaches below means the thread was attached before the call, and
    // the zero detaches mean the gateway left it so.
    EXPECT_TRUE(Gateway::CallStatic<bool>("Attached", {}));
    const auto counts = vm().CountsOf(std::this_thread::get_id());
    EXPECT_EQ(counts.attaches, 0);
    EXPECT_EQ(counts.detaches, 0);
    EXPECT_TRUE(vm().Misuses().empty());
}

} // namespace
