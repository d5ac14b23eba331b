// The start-up queue's sample: three services queued out of order register by their Order, and the completion
// uses what the service locator then finds.

#include "framework/runtime/sample/InitializationQueueSample.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "framework/runtime/InitializationQueue.h"
#include "framework/runtime/Services.h"
#include "framework/runtime/sample/IServiceC.h"
#include "tests/framework/runtime/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Modules::General::Services;
using Modules::General::InitializationQueue::InitializationQueue;
namespace Sample = Modules::General::InitializationQueue::Sample;

class InitializationQueueSampleTest : public Framework::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Services::ResetForTests();
        InitializationQueue::ResetForTests();
        Engine::Resources::Reset();
        Engine::Resources::AddFile("Samples/ServiceC.json",
                                   R"({"template": {"name": "ServiceC",
                                   "components": [{"type": "Modules.General.InitializationQueue.Sample.ServiceC"}]}})");
    }
    void TearDown() override {
        Engine::Resources::Reset();
        InitializationQueue::ResetForTests();
        Services::ResetForTests();
        FrameworkTest::TearDown();
    }

    // Makes the sample from a template, as a scene would, with `fields` as its component's fields.
    void MakeSample(const std::string& fields) {
        Engine::Resources::AddFile("Samples/Sample.json", R"({"template": {"name": "Sample", "components": [
            {"type": "Modules.General.InitializationQueue.Sample.InitializationQueueSample", "fields": )" +
                                                              fields + "}]}}");
        Engine::Instantiate(Engine::Resources::Load<Engine::Template>("Samples/Sample"));
    }
};

TEST_F(InitializationQueueSampleTest, TheSampleRegistersCThenBThenAAndUsesThem) {
    MakeSample(R"({"serviceCTemplate": {"asset": "Samples/ServiceC"}})");
    EXPECT_EQ(Infos(),
              (Lines{"ServiceA::constructed", "ServiceB::constructed", "ServiceC::registered", "ServiceB::registered",
                     "ServiceA::registered", "ServiceA::Test", "ServiceB::Test", "ServiceC object: ServiceC(Clone)"}));
    EXPECT_TRUE(Errors().empty());
    // ServiceC is the component of the object made from its template, and the locator answers that object.
    const auto c = Services::GetService<Sample::IServiceC>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ObjectName(), "ServiceC(Clone)");
}

// Without ServiceC's template the queue leaves ServiceC out: A and B still register and are used, and the
// completion names no ServiceC object.
TEST_F(InitializationQueueSampleTest, WithoutServiceCsTemplateTheOthersStillComplete) {
    MakeSample("{}");
    const Lines infos = Infos();
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back(), "ServiceC object: ");
    EXPECT_EQ(Services::GetService<Sample::IServiceC>(), nullptr);
    for (const char* line : {"ServiceB::registered", "ServiceA::registered", "ServiceA::Test", "ServiceB::Test"}) {
        EXPECT_NE(std::find(infos.begin(), infos.end(), line), infos.end()) << line;
    }
    EXPECT_EQ(std::find(infos.begin(), infos.end(), "ServiceC::registered"), infos.end());
}

} // namespace
