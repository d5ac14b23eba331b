#pragma once
// The Gradle side of the build-settings records (see AndroidManifestElement.h): AndroidGradleTagType (the tag of
// the build template at which a line goes), AndroidGradleTagString (the tags' texts) and AndroidGradleElement
// (one line to insert at a tag).
//
// Thread safety: plain records.

#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <string>
#include <utility>

enum class AndroidGradleTagType {
    Dependencies = 0,
    Repositories = 1,
    PluginsAbove = 2,
    PluginsBelow = 3,
    BuildScriptDependencies = 4,
    BuildScriptRepositories = 5
};
BRINDLE_ENUM(AndroidGradleTagType, "", "AndroidGradleTagType", Dependencies, Repositories, PluginsAbove, PluginsBelow,
             BuildScriptDependencies, BuildScriptRepositories);

struct AndroidGradleTagString {
    static constexpr const char* DEPENDENCIES = "**CUSTOMDEPENDENCIES**";
    static constexpr const char* REPOSITORIES = "**CUSTOMREPOSITORIES**";
    static constexpr const char* PLUGINSABOVE = "**CUSTOMPLUGINSABOVE**";
    static constexpr const char* PLUGINSBELOW = "**CUSTOMPLUGINSBELOW**";
    static constexpr const char* BUILDSCRIPTDEPENDENCIES = "**CUSTOMBUILDSCRIPTDEPENDENCIES**";
    static constexpr const char* BUILDSCRIPTREPOSITORIES = "**CUSTOMBUILDSCRIPTREPOSITORIES**";
};

class AndroidGradleElement {
public:
    AndroidGradleElement() = default;
    AndroidGradleElement(AndroidGradleTagType type, std::string additionalText)
        : type(type), additionalText(std::move(additionalText)) {}

    AndroidGradleTagType type = AndroidGradleTagType::Dependencies;
    std::string additionalText;

    BRINDLE_FIELDS(AndroidGradleElement, BRINDLE_FIELD(type), BRINDLE_FIELD(additionalText))
};
BRINDLE_TYPE(AndroidGradleElement, "", "AndroidGradleElement", ValueType);
