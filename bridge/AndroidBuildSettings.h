#pragma once
// AndroidBuildSettings: the block of build settings a native module's settings asset carries (the Gradle build
// step's, the game-services', the mediation's, the attribution's): its manifest entries, whether the build's
// standard Gradle lines are used, and its own Gradle lines. See AndroidManifestElement.h.
//
// Thread safety: a plain record, one thread at a time.

#include "bridge/AndroidGradleElement.h"
#include "bridge/AndroidManifestElement.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <vector>

class AndroidBuildSettings {
public:
    const std::vector<AndroidManifestElement>& AndroidManifestElements() const noexcept {
        return androidManifestElements;
    }
    void SetAndroidManifestElements(std::vector<AndroidManifestElement> elements) {
        androidManifestElements = std::move(elements);
    }
    bool IsUseStartGradleElements() const noexcept { return isUseStartGradleElements; }
    void SetIsUseStartGradleElements(bool value) noexcept { isUseStartGradleElements = value; }
    // A copy of the Gradle lines.
    std::vector<AndroidGradleElement> AndroidGradleElements() const { return androidGradleElements; }

    // SetValues(keys) on every manifest entry in order (the keys list is written back, see SetValues).
    void SetKeysToManifest(std::vector<std::string>& keys);
    // Drops every Gradle line.
    void Reset() { androidGradleElements.clear(); }
    // One line of `tagType` per text, appended in order.
    void AddGradleElements(AndroidGradleTagType tagType, const std::vector<std::string>& elements);

private:
    std::vector<AndroidManifestElement> androidManifestElements;
    bool isUseStartGradleElements = true;
    std::vector<AndroidGradleElement> androidGradleElements;

    BRINDLE_FIELDS(AndroidBuildSettings, BRINDLE_FIELD(androidManifestElements, Private, SerializedPrivate),
                   BRINDLE_FIELD(isUseStartGradleElements, Private, SerializedPrivate),
                   BRINDLE_FIELD(androidGradleElements, Private, SerializedPrivate))
};
BRINDLE_TYPE(AndroidBuildSettings, "", "AndroidBuildSettings", ValueType);
