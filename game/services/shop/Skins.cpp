/*
 * Keeps the three selected skins as text in the prefs service. Each getter and setter pairs one
 * key with an enumeration through the shared Read and Write templates, so a getter parses the
 * prefs text again on every call and sees the latest value.
 */
#include "game/services/shop/Skins.h"

#include "game/services/PrefsKeys.h"
#include "runtime/Errors.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Gx::Services {

namespace {

namespace Keys = Constants::PrefsKeys::Upgrade;
using Brindle::Grinding::GrindableType;
using Brindle::Upgrade::CannonSkinType;
using Brindle::Upgrade::GrinderSkinType;

template <class E> E Read(IPrefsService& prefs, std::string_view key, E defaultValue) {
    const std::optional<std::string> text = prefs.GetString(key, std::nullopt);
    // A missing key and a text that does not parse both end in the default; neither writes it back
    // to the prefs.
    if (!text) {
        return defaultValue;
    }
    return Runtime::TryParseEnum<E>(*text).value_or(defaultValue);
}

template <class E> void Write(IPrefsService& prefs, std::string_view key, E value) {
    prefs.SetString(key, Runtime::EnumName(value));
}

} // namespace

Skins::Skins(std::shared_ptr<IPrefsService> prefsService) : prefsService(std::move(prefsService)) {
    // The parameter hides the field of the same name and has already been moved from, so the check
    // needs this-> to test the stored pointer.
    if (this->prefsService == nullptr) {
        throw Runtime::ArgumentNullError("prefsService");
    }
}

CannonSkinType Skins::CannonSkin() const {
    return Read(*prefsService, Keys::CannonSkin, CannonSkinType::Star);
}

void Skins::SetCannonSkin(CannonSkinType value) {
    Write(*prefsService, Keys::CannonSkin, value);
}

GrinderSkinType Skins::GrinderSkin() const {
    return Read(*prefsService, Keys::GrinderSkin, GrinderSkinType::Purple);
}

void Skins::SetGrinderSkin(GrinderSkinType value) {
    Write(*prefsService, Keys::GrinderSkin, value);
}

GrindableType Skins::GrindableSkin() const {
    return Read(*prefsService, Keys::GrindableSkin, GrindableType::DarkBark);
}

void Skins::SetGrindableSkin(GrindableType value) {
    Write(*prefsService, Keys::GrindableSkin, value);
}

} // namespace Gx::Services
