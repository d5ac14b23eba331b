// Providers report their start on their own threads (the mediation provider on the plug-in's); the manager
// registers and answers the start-up queue on the main thread, with the entries in place.

#include "tests/monetization/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace AdsTests {
namespace {

using Modules::Advertising::AdvertisingManagerSettings;
using Modules::General::InitializationQueue::IRegisterable;

// Checks that start reports arriving on two other threads lead to one completion on the main
// thread, with both providers entered. The providers are told not to report by themselves, the
// manager is registered, the threads report, and the main thread then runs frames until the answer
// comes.
class AdvertisingManagerThreadedTest : public AdsTest {};

TEST_F(AdvertisingManagerThreadedTest, StartReportsFromOtherThreads) {
    auto one = std::make_shared<FakeAdProvider>("one");
    auto two = std::make_shared<OtherFakeAdProvider>("two");
    // With no start status the fakes stay silent at registration, so the threads below make the
    // reports.
    one->startStatus.reset();
    two->startStatus.reset();
    one->video->record.ready = true;
    auto settings = std::make_shared<AdvertisingManagerSettings>();
    settings->SetAdServices({one, two});
    settings->SetAdvertisingInfo(info);
    settings->SetAbTestData({abData, rewards});
    Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManagerSettings,
                                     AdvertisingManagerSettings>(settings);
    manager = std::make_shared<AdvertisingManager>();
    std::atomic<int> completions{0};
    std::thread::id completedOn;
    manager->Register(Services::Container(), IRegisterable::CompleteCallback([&] {
                          // The id is stored before the atomic count goes up, so whoever sees the
                          // count also sees the id.
                          completedOn = std::this_thread::get_id();
                          ++completions;
                      }),
                      nullptr);
    std::thread first([&] { one->ReportStart(InitializationStatus::Success); });
    std::thread second([&] {
        two->ReportStart(InitializationStatus::Success);
        // The repeated report must add neither a completion nor a third entry.
        two->ReportStart(InitializationStatus::Success);
    });
    first.join();
    second.join();
    // Stops at the first completion and gives up after 100 frames, so a lost report fails the test
    // instead of hanging it.
    for (int i = 0; i < 100 && completions == 0; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(manager->RewardedVideos().Entries().size(), 2U);
    EXPECT_EQ(manager->GetService<OtherFakeAdProvider>(), two);
    Answers answers;
    manager->TryShowAdByModule(AdModule::RewardedVideo, "gallery", answers.Record());
    // Only this provider's video is ready, so the result does not depend on which thread reported
    // first.
    EXPECT_EQ(one->video->record.calls, std::vector<std::string>{"ShowVideo(gallery)"});
}

} // namespace
} // namespace AdsTests
