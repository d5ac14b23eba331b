/*
 * Registers the native methods as lambdas over state guarded by mutex_. A call records what it was
 * given and copies what it needs under the lock, then releases it before answering a proxy or
 * writing to the event log. The setters choose what later calls answer, and the getters return
 * copies of what has arrived. Proxy callbacks go through Answer, while the user id and campaign
 * name are returned directly.
 */
#include "platform/java/appsflyer/QxAppsFlyerManagerPlugin.h"

#include "platform/java/JavaArguments.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaProxy.h"

#include <string>

namespace Platform::Java::AppsFlyer {

namespace {

constexpr std::string_view kUserId = "1700000000000-0000000000000000000";

// Uses the aliasing constructor with an empty owner: the pointer is not null, so the null check
// before writing passes, but dropping the last copy deletes nothing.
std::shared_ptr<AnalyticsEventLog> DefaultLog() {
    // The process-wide log, shared without ownership: it lives as long as the process.
    return {std::shared_ptr<AnalyticsEventLog>(), &AnalyticsEventLog::Shared()};
}

} // namespace

QxAppsFlyerManagerPlugin::QxAppsFlyerManagerPlugin(JavaVm& vm)
    : JavaClass(vm, std::string(JavaName)), eventLog_(DefaultLog()) {
    DefineMethod("QxAppsFlyerSetUserConsent", [this](const std::vector<JavaValue>& arguments) {
        const bool consent = JavaArguments(Name(), "QxAppsFlyerSetUserConsent", arguments, 1).Boolean(0);
        const std::lock_guard lock(mutex_);
        consent_ = consent;
        return JavaValue();
    });
    DefineMethod("QxAppsFlyerInit", [this](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxAppsFlyerInit", arguments, 4);
        // The developer key and debug flag are read and discarded; they do not change the answer
        // and are not kept in this class's fields.
        read.String(0);
        read.Boolean(1);
        JavaProxyRef started = read.Proxy(2);
        JavaProxyRef conversion = read.Proxy(3);
        std::int32_t status = 0;
        std::optional<std::string> campaign;
        {
            // Status and campaign are copied at the moment of the start, so a SetInitStatus or
            // SetCampaignName made before the answer runs affects the next start, not this one.
            const std::lock_guard lock(mutex_);
            ++inits_;
            status = initStatus_;
            campaign = campaignName_;
        }
        // Captures copies and not this, so the callbacks run without mutex_. Either proxy may be
        // null, and the other is still called.
        Answer([started, conversion, status, campaign] {
            if (started != nullptr) {
                started->CallFromJava("OnCallback", {status});
            }
            if (conversion != nullptr) {
                conversion->CallFromJava("OnCallback", {JavaString(campaign)});
            }
        });
        return JavaValue();
    });
    DefineMethod("QxAppsFlyerLogRichEvent", [this](const std::vector<JavaValue>& arguments) {
        const JavaArguments read(Name(), "QxAppsFlyerLogRichEvent", arguments, 4);
        RichEvent event{read.String(0).value_or(""), read.Int(1), read.StringArray(2), read.StringArray(3)};
        const std::size_t keys = event.keys ? event.keys->size() : 0;
        const std::size_t values = event.values ? event.values->size() : 0;
        // The negative test comes first because the cast would turn -1 into a huge size. A null
        // array counts as size 0, so count 0 with two nulls passes, while count 2 with two keys
        // and one value throws. Nothing is recorded for a rejected event.
        if (event.count < 0 || keys != static_cast<std::size_t>(event.count) || values != keys) {
            throw JavaException("java.lang.IllegalArgumentException",
                                "the parameter count does not match the keys and values");
        }
        // The pointer is copied under the lock and used after it, so file writing does not hold up
        // the other methods, and a log replaced meanwhile by SetEventLog stays alive for this
        // write if it is owned.
        std::shared_ptr<AnalyticsEventLog> log;
        {
            const std::lock_guard lock(mutex_);
            richEvents_.push_back(event);
            log = eventLog_;
        }
        if (log != nullptr) {
            std::optional<AnalyticsEventLog::Entries> entries;
            // Null keys leave entries empty, which the log writes as null; a present but empty
            // array gives an empty object. Reading values needs no check of its own: the loop runs
            // only when there are keys, and the size test above then guarantees as many values.
            // Null elements become empty texts.
            if (event.keys) {
                entries.emplace();
                for (std::size_t i = 0; i < keys; ++i) {
                    entries->emplace_back((*event.keys)[i].value_or(""), (*event.values)[i].value_or(""));
                }
            }
            log->Write(event.name, entries);
        }
        return JavaValue();
    });
    DefineMethod("QxAppsFlyerGetUserID", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxAppsFlyerGetUserID", arguments, 0);
        return JavaValue(std::string(kUserId));
    });
    DefineMethod("QxAppsFlyerGetCampaignName", [this](const std::vector<JavaValue>& arguments) {
        JavaArguments(Name(), "QxAppsFlyerGetCampaignName", arguments, 0);
        const std::lock_guard lock(mutex_);
        return JavaString(campaignName_);
    });
}

void QxAppsFlyerManagerPlugin::SetInitStatus(std::int32_t status) {
    const std::lock_guard lock(mutex_);
    initStatus_ = status;
}

void QxAppsFlyerManagerPlugin::SetCampaignName(std::optional<std::string> campaignName) {
    const std::lock_guard lock(mutex_);
    campaignName_ = std::move(campaignName);
}

void QxAppsFlyerManagerPlugin::SetEventLog(std::shared_ptr<AnalyticsEventLog> log) {
    const std::lock_guard lock(mutex_);
    eventLog_ = std::move(log);
}

int QxAppsFlyerManagerPlugin::Inits() const {
    const std::lock_guard lock(mutex_);
    return inits_;
}

// None until a consent call arrives, which keeps "not told" apart from a refusal.
std::optional<bool> QxAppsFlyerManagerPlugin::Consent() const {
    const std::lock_guard lock(mutex_);
    return consent_;
}

std::vector<QxAppsFlyerManagerPlugin::RichEvent> QxAppsFlyerManagerPlugin::RichEvents() const {
    const std::lock_guard lock(mutex_);
    return richEvents_;
}

// Restores the field defaults declared in the class, so a changed default must be changed in both
// places. The event log returns to the process-wide one, even if a test had set none.
void QxAppsFlyerManagerPlugin::Reset() {
    JavaClass::Reset();
    const std::lock_guard lock(mutex_);
    initStatus_ = 1;
    campaignName_.reset();
    consent_.reset();
    inits_ = 0;
    richEvents_.clear();
    eventLog_ = DefaultLog();
}

} // namespace Platform::Java::AppsFlyer
