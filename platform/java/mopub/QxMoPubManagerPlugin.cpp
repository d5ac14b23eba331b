/*
 * Simulates an ad SDK: a start reports consent and loads an ad per format, a show reports through
 * the registered proxies, and a finished full-screen ad loads its successor. Immediate reports go
 * through Answer, and delayed ones through Later, which ties them to the current generation so
 * that a new start or Reset cancels them. All state is guarded by mutex_, and the methods copy
 * proxies, ids and texts out of it before they queue a report. The last entry of inits_ is the
 * start in force, from which ad unit ids and consent proxies are taken.
 */
#include "platform/java/mopub/QxMoPubManagerPlugin.h"

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaThread.h"

#include <cstdlib>
#include <utility>

namespace Platform::Java::MoPub {

namespace {

// Formats are matched by equality against the array given at the start, serve as keys of loaded_
// and go to the proxies as the first argument, so a changed value must change on the native side
// too.
constexpr std::int32_t kRewardedVideo = 1;
constexpr std::int32_t kInterstitial = 2;
constexpr std::int32_t kBanner = 4;
constexpr std::int32_t kError = 0;
constexpr std::int32_t kSuccess = 1;

// A proxy is null until its callbacks are registered, or when null was passed, and the report is
// then dropped.
void Report(const JavaProxyRef& proxy, const std::vector<JavaValue>& arguments) {
    if (proxy != nullptr) {
        proxy->CallFromJava("OnCallback", arguments);
    }
}

} // namespace

QxMoPubManagerPlugin::QxMoPubManagerPlugin(JavaVm& vm) : JavaClass(vm, std::string(JavaName)) {
    DefineMethod("QxMoPubSetUserConsent", [this](const std::vector<JavaValue>& arguments) {
        const bool consent = JavaArguments(Name(), "QxMoPubSetUserConsent", arguments, 1).Boolean(0);
        const std::lock_guard lock(mutex_);
        consent_ = consent;
        return JavaValue();
    });
    // Replaces the three core proxies and leaves the ad proxies as they are. The lock keeps
    // CurrentProxies from copying the group halfway through the change.
    DefineMethod("QxMoPubSetCoreCallbacks", [this](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxMoPubSetCoreCallbacks", arguments, 3);
        const std::lock_guard lock(mutex_);
        proxies_.impression = read.Proxy(0);
        proxies_.requested = read.Proxy(1);
        proxies_.load = read.Proxy(2);
        ++coreRegistrations_;
        return JavaValue();
    });
    DefineMethod("QxMoPubSetAdCallbacks", [this](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxMoPubSetAdCallbacks", arguments, 4);
        const std::lock_guard lock(mutex_);
        proxies_.shown = read.Proxy(0);
        proxies_.hidden = read.Proxy(1);
        proxies_.clicked = read.Proxy(2);
        proxies_.expired = read.Proxy(3);
        ++adRegistrations_;
        return JavaValue();
    });
    DefineMethod("QxMoPubManagerInit", [this](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxMoPubManagerInit", arguments, 13);
        // Null arrays become empty ones, so the load loop and AdUnitId need no null check. The
        // argument positions must stay in step with the order of Init's members.
        Init init{read.IntArray(0).value_or(JavaIntArray{}),
                  read.StringArray(1).value_or(JavaStringArray{}),
                  read.StringArray(2).value_or(JavaStringArray{}),
                  read.String(3).value_or(""),
                  read.Int(4),
                  read.Int(5),
                  read.Int(6),
                  read.Int(7),
                  read.Int(8),
                  read.Int(9),
                  read.Int(10),
                  read.Proxy(11),
                  read.Proxy(12)};
        ConsentMode mode = ConsentMode::Report;
        std::int32_t status = 0;
        {
            const std::lock_guard lock(mutex_);
            // A new start drops what the last one still had due (loads under its ad units, its shows' reports).
            ++generation_;
            // Must come before the loads below, because AdUnitId and the consent hooks read the
            // last entry. Clearing loaded_ makes each format unavailable until its new load
            // completes.
            inits_.push_back(init);
            mode = consentMode_;
            status = consentStatus_;
            loaded_.clear();
            bannerShowing_ = false;
        }
        // The start is recorded and the old ads are gone, but no consent is reported and nothing
        // is loaded.
        if (mode == ConsentMode::Never) {
            return JavaValue();
        }
        const bool ready = mode == ConsentMode::Report;
        // The consent report is queued before the loads' reports. In Report mode it carries
        // kSuccess and an empty text; in Error mode kError and "consent failed", and no load
        // follows. The status is sent unchanged in both.
        Answer([proxy = init.consentStatus, status, ready] {
            Report(proxy, {status, ready ? kSuccess : kError, std::string(ready ? "" : "consent failed")});
        });
        if (ready) {
            for (const std::int32_t format : init.formats) {
                Load(format);
            }
        }
        return JavaValue();
    });
    // Defines one availability query per format. The inner lambda copies method and format,
    // because it outlives this local helper; method points to a string literal, so the copied
    // pointer stays valid.
    const auto availability = [this](const char* method, std::int32_t format) {
        DefineMethod(method, [this, method, format](const std::vector<JavaValue>& arguments) {
            JavaArguments(Name(), method, arguments, 0);
            return JavaValue(Loaded(format));
        });
    };
    availability("QxMoPubManagerIsVideoAvailable", kRewardedVideo);
    availability("QxMoPubManagerIsInterstitialAvailable", kInterstitial);
    availability("QxMoPubBannerAvailable", kBanner);
    DefineMethod("QxMoPubManagerShowVideo", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxMoPubManagerShowVideo", arguments, 0);
        ShowFullScreen(kRewardedVideo);
        return JavaValue();
    });
    DefineMethod("QxMoPubManagerShowInterstitial", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxMoPubManagerShowInterstitial", arguments, 0);
        ShowFullScreen(kInterstitial);
        return JavaValue();
    });
    DefineMethod("QxMoPubShowBanner", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxMoPubShowBanner", arguments, 0);
        std::string json;
        {
            const std::lock_guard lock(mutex_);
            // A banner that is not loaded or already showing is ignored without a report, unlike a
            // full-screen show, which reports an error. Testing and setting the flag under one
            // lock lets only one of two concurrent shows through. The banner stays loaded, so it
            // can be hidden and shown again without a new load.
            if (!loaded_[kBanner] || bannerShowing_) {
                return JavaValue();
            }
            bannerShowing_ = true;
            json = impressionJson_;
        }
        // These two calls take mutex_ themselves, so they come after the locked block has ended.
        const Proxies proxies = CurrentProxies();
        const std::string id = AdUnitId(kBanner);
        Answer([proxies, id, json] {
            Report(proxies.shown, {kBanner, kSuccess, std::int32_t{0}, std::string(), id});
            Report(proxies.impression, {kBanner, json, id});
        });
        return JavaValue();
    });
    DefineMethod("QxMoPubHideBanner", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxMoPubHideBanner", arguments, 0);
        {
            const std::lock_guard lock(mutex_);
            // Hiding a banner that is not showing reports nothing, so each hidden report answers a
            // show that was accepted.
            if (!bannerShowing_) {
                return JavaValue();
            }
            bannerShowing_ = false;
        }
        const Proxies proxies = CurrentProxies();
        const std::string id = AdUnitId(kBanner);
        Answer([proxies, id] { Report(proxies.hidden, {kBanner, kSuccess, std::string(), id}); });
        return JavaValue();
    });
    DefineMethod("QxMoPubManagerVersion", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxMoPubManagerVersion", arguments, 0);
        return JavaValue(std::string(Version));
    });
}

// Reports the request at once, then marks the ad loaded and reports the load after the delay. The
// same delay is sent as the load time, so 100 ms arrives as 100.
void QxMoPubManagerPlugin::Load(std::int32_t format) {
    std::chrono::milliseconds delay{0};
    {
        const std::lock_guard lock(mutex_);
        delay = loadDelay_;
    }
    const std::string id = AdUnitId(format);
    Answer([proxy = CurrentProxies().requested, format, id] { Report(proxy, {format, id}); });
    Later(delay, [this, format, id, delay] {
        {
            const std::lock_guard lock(mutex_);
            // Set before the report, so that a callback asking for availability already gets true.
            // The load proxy is fetched at this point and not when the load began, so one
            // registered in between receives the report.
            loaded_[format] = true;
        }
        Report(CurrentProxies().load, {format, static_cast<std::int32_t>(delay.count()), kSuccess, std::string(), id});
    });
}

// Plays a whole show: shown and impression at once, hidden after the show duration, then a reload.
// With both delays at 100 ms and no answer delay, hidden comes at about 100 ms and the next ad is
// ready at about 200 ms.
void QxMoPubManagerPlugin::ShowFullScreen(std::int32_t format) {
    const Proxies proxies = CurrentProxies();
    const std::string id = AdUnitId(format);
    std::string json;
    std::chrono::milliseconds duration{0};
    std::int32_t hidden = kSuccess;
    {
        const std::lock_guard lock(mutex_);
        // Without a loaded ad the caller gets a single failed shown report, with no impression,
        // hidden report or reload.
        if (!loaded_[format]) {
            Answer([proxies, format, id] {
                Report(proxies.shown, {format, kError, std::int32_t{0}, std::string("no ad loaded"), id});
            });
            return;
        }
        // The ad is used up under the same lock that found it loaded, so two concurrent shows
        // cannot both use it. It becomes available again through the reload after hiding.
        loaded_[format] = false;
        json = impressionJson_;
        duration = showDuration_;
        hidden = hiddenResult_;
    }
    Answer([proxies, format, id, json] {
        Report(proxies.shown, {format, kSuccess, std::int32_t{0}, std::string(), id});
        Report(proxies.impression, {format, json, id});
    });
    // The proxies and the hidden result are those of the moment of the show. If a new start comes
    // first, the job is dropped whole: neither the hidden report nor the reload happens, and the
    // new start does its own loading.
    Later(duration, [this, proxies, format, id, hidden] {
        Report(proxies.hidden, {format, hidden, std::string(), id});
        Load(format);
    });
}

// Notes the generation when the job is scheduled and compares it when the job runs. A job
// scheduled in generation 3 does nothing once a start or Reset has made it 4.
void QxMoPubManagerPlugin::Later(std::chrono::milliseconds delay, std::function<void()> report) {
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(mutex_);
        generation = generation_;
    }
    // Answer keeps the silent switch and the answer delay; the job then waits its own delay on the same thread.
    Answer([this, delay, generation, report = std::move(report)] {
        Thread().Post(
            [this, generation, report] {
                {
                    // The check holds the lock only for this inner block, because the reports
                    // passed in take mutex_ themselves, through Load or CurrentProxies.
                    const std::lock_guard lock(mutex_);
                    if (generation != generation_) {
                        return;
                    }
                }
                report();
            },
            delay);
    });
}

// Pairs formats and ids by position in the latest start and stops at the shorter array: formats
// {1, 2} with one id give an empty text for 2. A format listed twice gets its first id, and a null
// id becomes an empty text.
std::string QxMoPubManagerPlugin::AdUnitId(std::int32_t format) const {
    const std::lock_guard lock(mutex_);
    if (inits_.empty()) {
        return {};
    }
    const Init& init = inits_.back();
    for (std::size_t i = 0; i < init.formats.size() && i < init.adUnitIds.size(); ++i) {
        if (init.formats[i] == format) {
            return init.adUnitIds[i].value_or("");
        }
    }
    return {};
}

// Returns a copy, so callers can report without holding the lock; registrations made later do not
// reach reports that already hold a copy.
QxMoPubManagerPlugin::Proxies QxMoPubManagerPlugin::CurrentProxies() const {
    const std::lock_guard lock(mutex_);
    return proxies_;
}

void QxMoPubManagerPlugin::SetConsentMode(ConsentMode mode) {
    const std::lock_guard lock(mutex_);
    consentMode_ = mode;
}

void QxMoPubManagerPlugin::SetConsentStatus(std::int32_t status) {
    const std::lock_guard lock(mutex_);
    consentStatus_ = status;
}

void QxMoPubManagerPlugin::SetLoadDelay(std::chrono::milliseconds delay) {
    const std::lock_guard lock(mutex_);
    loadDelay_ = delay;
}

void QxMoPubManagerPlugin::SetShowDuration(std::chrono::milliseconds duration) {
    const std::lock_guard lock(mutex_);
    showDuration_ = duration;
}

void QxMoPubManagerPlugin::SetHiddenResult(std::int32_t result) {
    const std::lock_guard lock(mutex_);
    hiddenResult_ = result;
}

void QxMoPubManagerPlugin::SetImpressionJson(std::string json) {
    const std::lock_guard lock(mutex_);
    impressionJson_ = std::move(json);
}

// Sends a consent report by hand to the proxy of the latest start, in any consent mode, and does
// nothing before the first start. It starts no loads and leaves the status set by SetConsentStatus
// alone.
void QxMoPubManagerPlugin::ReportConsent(std::int32_t status, std::int32_t result, const std::string& error) {
    JavaProxyRef proxy;
    {
        const std::lock_guard lock(mutex_);
        if (inits_.empty()) {
            return;
        }
        proxy = inits_.back().consentStatus;
    }
    Answer([proxy, status, result, error] { Report(proxy, {status, result, error}); });
}

// Calls the latest start's consent window proxy with no arguments; like ReportConsent, it does
// nothing before a start.
void QxMoPubManagerPlugin::ShowConsentWindow() {
    JavaProxyRef proxy;
    {
        const std::lock_guard lock(mutex_);
        if (inits_.empty()) {
            return;
        }
        proxy = inits_.back().consentWindow;
    }
    Answer([proxy] { Report(proxy, {}); });
}

std::vector<QxMoPubManagerPlugin::Init> QxMoPubManagerPlugin::Inits() const {
    const std::lock_guard lock(mutex_);
    return inits_;
}

std::optional<bool> QxMoPubManagerPlugin::Consent() const {
    const std::lock_guard lock(mutex_);
    return consent_;
}

// Uses find because operator[] would insert an entry and cannot be called in a const method. A
// format that was not loaded reads as false, and a showing banner still reads as true.
bool QxMoPubManagerPlugin::Loaded(std::int32_t format) const {
    const std::lock_guard lock(mutex_);
    const auto found = loaded_.find(format);
    return found != loaded_.end() && found->second;
}

int QxMoPubManagerPlugin::CoreCallbackRegistrations() const {
    const std::lock_guard lock(mutex_);
    return coreRegistrations_;
}

int QxMoPubManagerPlugin::AdCallbackRegistrations() const {
    const std::lock_guard lock(mutex_);
    return adRegistrations_;
}

// The null check is needed because a string_view must not be built from a null pointer. The
// comparison is exact, so an unset variable, an empty one or "never" in lower case all give
// Report.
QxMoPubManagerPlugin::ConsentMode QxMoPubManagerPlugin::DefaultConsentMode() {
    const char* value = std::getenv("BRINDLE_MOPUB_CONSENT_MODE");
    const std::string_view mode = value != nullptr ? std::string_view(value) : std::string_view();
    if (mode == "Error") {
        return ConsentMode::Error;
    }
    if (mode == "Never") {
        return ConsentMode::Never;
    }
    return ConsentMode::Report;
}

void QxMoPubManagerPlugin::Reset() {
    JavaClass::Reset();
    const std::lock_guard lock(mutex_);
    // Raised and not set back to zero: a restarted count could reach an old number again and let a
    // job queued before the reset run.
    ++generation_;
    // The environment is read again here, so a reset returns to the mode the process was given,
    // not always to Report.
    consentMode_ = DefaultConsentMode();
    consentStatus_ = 4;
    loadDelay_ = std::chrono::milliseconds(100);
    showDuration_ = std::chrono::milliseconds(100);
    hiddenResult_ = kSuccess;
    impressionJson_ = std::string(DefaultImpressionJson);
    consent_.reset();
    inits_.clear();
    proxies_ = Proxies{};
    coreRegistrations_ = 0;
    adRegistrations_ = 0;
    loaded_.clear();
    bannerShowing_ = false;
}

} // namespace Platform::Java::MoPub
