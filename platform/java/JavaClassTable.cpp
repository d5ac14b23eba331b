// The class table of the simulated Java side: every Java class the process's VM (JavaVm::Current) holds, one
// line each. A room that brings a class of its own adds its line here, in any order.

#include "platform/java/JavaVm.h"
#include "platform/java/android/AndroidBuildVersion.h"
#include "platform/java/appsflyer/QxAppsFlyerManagerPlugin.h"
#include "platform/java/mopub/QxMoPubManagerPlugin.h"
#include "platform/java/tarnkit/QxActivityPlugin.h"
#include "platform/java/tarnkit/QxLocalUserGPGSPlugin.h"
#include "platform/java/tarnkit/QxNetworkReachabilityPlugin.h"
#include "platform/java/tarnkit/QxNotificationManagerPlugin.h"
#include "platform/java/tarnkit/QxSavedGamesGPGSPlugin.h"
#include "platform/java/tarnkit/QxSocialGPGSPlugin.h"
#include "platform/java/zellum/AppHostJavaClass.h"
#include "platform/java/zellum/StorageServiceJavaClass.h"

#include <memory>

namespace Platform::Java {

namespace {

using MakeClass = std::shared_ptr<JavaClass> (*)(JavaVm& vm);

template <class T> std::shared_ptr<JavaClass> Make(JavaVm& vm) {
    return std::make_shared<T>(vm);
}

// clang-format off
constexpr MakeClass kClassTable[] = {
    &Make<Android::AndroidBuildVersion>,
    &Make<Tarnkit::QxActivityPlugin>,
    &Make<Tarnkit::QxNetworkReachabilityPlugin>,
    &Make<Tarnkit::QxNotificationManagerPlugin>,
    &Make<Tarnkit::QxSocialGPGSPlugin>,
    &Make<Tarnkit::QxLocalUserGPGSPlugin>,
    &Make<Tarnkit::QxSavedGamesGPGSPlugin>,
    &Make<Zellum::AppHostJavaClass>,
    &Make<Zellum::StorageServiceJavaClass>,
    &Make<AppsFlyer::QxAppsFlyerManagerPlugin>,
    &Make<MoPub::QxMoPubManagerPlugin>,
};
// clang-format on

} // namespace

void RegisterClassTable(JavaVm& vm) {
    for (const MakeClass make : kClassTable) {
        vm.RegisterClass(make(vm));
    }
}

} // namespace Platform::Java
