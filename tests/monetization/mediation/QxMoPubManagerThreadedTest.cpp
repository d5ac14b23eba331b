#include "tests/monetization/mediation/MediationFixture.h"

#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <thread>

namespace MediationTests {
namespace {

using Modules::MoPub::MoPubConsentStatus;

class QxMoPubManagerThreadedTest : public MediationTest {};

// The SDK's thread writes the consent status while the main thread reads it and handlers come and go.
TEST_F(QxMoPubManagerThreadedTest, ConsentReportsOnTheSdksThreadRaceMainThreadReadsAndSubscriptions) {
    Sdk()->SetConsentMode(Plugin::ConsentMode::Never);
    QxMoPubManager::SetUserConsent(true);
    QxMoPubManager::Initialize();
    std::atomic<int> heard{0};
    const Runtime::Delegate<void(bool, AdActionResultType, const std::string&)> handler(
        [&heard](bool /*available*/, AdActionResultType /*result*/, const std::string& /*error*/) { ++heard; });
    QxMoPubManager::OnUserConsentStatusChange().Add(handler);
    constexpr int kReports = 2000;
    // The codes cycle through 0 to 4. The last index is 1999 and 1999 % 5 is 4, so the run ends on
    // StatusConsented.
    for (int i = 0; i < kReports; ++i) {
        Sdk()->ReportConsent(i % 5, 1, "");
    }
    std::set<std::int32_t> seen;
    while (heard.load() < kReports) {
        seen.insert(static_cast<std::int32_t>(QxMoPubManager::CurrentConsentStatus()));
        QxMoPubManager::OnUserConsentWindowShowed().Add([] {});
        QxMoPubManager::OnUserConsentWindowShowed().Clear();
        std::this_thread::yield();
    }
    // Idle comes before the exact count, so a report beyond the 2000 would show up as a mismatch.
    ASSERT_TRUE(Sdk()->WaitIdle());
    EXPECT_EQ(heard.load(), kReports);
    EXPECT_EQ(QxMoPubManager::CurrentConsentStatus(), MoPubConsentStatus::StatusConsented) << "the last report";
    for (const std::int32_t status : seen) {
        EXPECT_GE(status, 0);
        EXPECT_LE(status, 4);
    }
}

} // namespace
} // namespace MediationTests
