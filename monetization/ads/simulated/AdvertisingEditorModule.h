#pragma once
// AdvertisingEditorModule<Base>: what the simulated provider's three format modules share: the settings, the
// readiness flag (false until the first Success load report, then true for good), and the hide reports of the
// simulated screen, of which each module keeps those of its own format (Success when the ad ran its full
// duration, Skip when it was closed early). Every show goes to the screen, which reports it shown at once; when
// the screen's template is missing there is no screen, and the show is reported with Error so that the caller is
// answered. Base is one of the abstract format modules.
//
// The hide handler is added when the module is made and removed when it is destroyed.
//
// Thread: the main thread.

#include "monetization/ads/simulated/AdvertisingEditorCanvas.h"
#include "monetization/ads/simulated/AdvertisingEditorSettings.h"
#include "runtime/Delegate.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Modules::Advertising {

template <class Base> class AdvertisingEditorModule : public Base {
public:
    using ResultType = General::Abstraction::AdActionResultType;
    using FormatType = General::Abstraction::AdModule;

    static constexpr const char* NoScreenError = "the simulated ad screen could not be made";

    AdvertisingEditorModule(typename Base::Provider& service, std::shared_ptr<const AdvertisingEditorSettings> settings)
        : Base(service), advertisingEditorSettings(std::move(settings)) {
        AdvertisingEditorCanvas::OnEditorAdHide().Add(hideHandler_);
    }
    ~AdvertisingEditorModule() override { AdvertisingEditorCanvas::OnEditorAdHide().Remove(hideHandler_); }
    AdvertisingEditorModule(const AdvertisingEditorModule&) = delete;
    AdvertisingEditorModule& operator=(const AdvertisingEditorModule&) = delete;
    AdvertisingEditorModule(AdvertisingEditorModule&&) = delete;
    AdvertisingEditorModule& operator=(AdvertisingEditorModule&&) = delete;

    // A Success load report makes the format available; the report then goes out as usual.
    void Invoke_OnAdRespond(int delay, ResultType responseResultType, const std::string& errorDescription,
                            const std::string& adIdentifier) override {
        if (responseResultType == ResultType::Success) {
            isAvailable_ = true;
        }
        Base::Invoke_OnAdRespond(delay, responseResultType, errorDescription, adIdentifier);
    }

    void AdvertisingEditorCanvas_OnEditorAdHide(FormatType module, bool isSuccess) {
        if (module == this->AdModule()) {
            this->Invoke_OnAdHide(isSuccess ? ResultType::Success : ResultType::Skip, "",
                                  AdvertisingEditorCanvas::AdIdentifier);
        }
    }

protected:
    bool Available() const noexcept { return isAvailable_; }
    void SetAvailable(bool value) noexcept { isAvailable_ = value; }

    // The screen, or none after the Error show report.
    AdvertisingEditorCanvas* Screen() {
        AdvertisingEditorCanvas* screen = AdvertisingEditorCanvas::Template().Instance();
        if (screen == nullptr) {
            this->Invoke_OnAdShow(ResultType::Error, 0, NoScreenError, "");
        }
        return screen;
    }
    // The screen's show callback: this module's show report.
    AdvertisingEditorCanvas::ShowCallback ShowReport() {
        return AdvertisingEditorCanvas::ShowCallback(
            [this](ResultType result, int delay, const std::optional<std::string>& error, const std::string& id) {
                this->Invoke_OnAdShow(result, delay, error.value_or(""), id);
            });
    }

    std::shared_ptr<const AdvertisingEditorSettings> advertisingEditorSettings;

private:
    bool isAvailable_ = false;
    Runtime::Delegate<void(FormatType, bool)> hideHandler_{
        this, &AdvertisingEditorModule::AdvertisingEditorCanvas_OnEditorAdHide};
};

} // namespace Modules::Advertising
