#pragma once
// QxNotificationSettings: the local notifications' settings asset (resource "QxNotificationSettings", one shared
// instance through AssetSingleton): the three pictures every notification carries (the small icon, the view's
// icon and its background; each may be unset) and the title and description colours (opaque black by default).
//
// Thread safety: the main thread (the shared instance is loaded there).

#include "engine/assets/Texture2D.h"
#include "engine/core/math/Color32.h"
#include "framework/runtime/AssetSingleton.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <memory>

class QxNotificationSettings final : public AssetSingleton<QxNotificationSettings> {
public:
    BRINDLE_OBJECT(QxNotificationSettings)

    const std::shared_ptr<Engine::Texture2D>& NotificationIconTexture() const noexcept {
        return notificationIconTexture;
    }
    const std::shared_ptr<Engine::Texture2D>& ViewIconTexture() const noexcept { return viewIconTexture; }
    const std::shared_ptr<Engine::Texture2D>& ViewBackgroundTexture() const noexcept { return viewBackgroundTexture; }
    Engine::Color32 TitleColor() const noexcept { return titleColor; }
    Engine::Color32 DescriptionColor() const noexcept { return descriptionColor; }

private:
    std::shared_ptr<Engine::Texture2D> notificationIconTexture;
    std::shared_ptr<Engine::Texture2D> viewIconTexture;
    std::shared_ptr<Engine::Texture2D> viewBackgroundTexture;
    Engine::Color32 titleColor{0, 0, 0, 255};
    Engine::Color32 descriptionColor{0, 0, 0, 255};

    BRINDLE_FIELDS(QxNotificationSettings, BRINDLE_FIELD(notificationIconTexture, Private, SerializedPrivate),
                   BRINDLE_FIELD(viewIconTexture, Private, SerializedPrivate),
                   BRINDLE_FIELD(viewBackgroundTexture, Private, SerializedPrivate),
                   BRINDLE_FIELD(titleColor, Private, SerializedPrivate),
                   BRINDLE_FIELD(descriptionColor, Private, SerializedPrivate))
};
BRINDLE_TYPE(QxNotificationSettings, "", "QxNotificationSettings");
