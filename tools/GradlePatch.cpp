// brindle_gradle_patch: the developer tool that inserts the native modules' Gradle lines into the project's Gradle
// build templates (Plugins/Android/mainTemplate.gradle and baseProjectTemplate.gradle under the content root) at
// their tags, through AndroidSettingUtils (bridge/AndroidSettingUtils.h): a line already there is left alone, so
// running it again changes nothing.
//
//   brindle_gradle_patch [--assets DIR] [--from-settings] [--add TYPE TEXT]...
//     --assets DIR     the content root that holds Plugins/Android (default: the game's assets folder)
//     --from-settings  the lines of the build-settings assets in DIR/Resources: for GradleBuldSettings and
//                      QxGPGSSettings, each that exists, its standard dependency lines (when its block uses them)
//                      and then its block's own lines
//     --add TYPE TEXT  TEXT at the tag of TYPE (Dependencies, Repositories, PluginsAbove, PluginsBelow,
//                      BuildScriptDependencies, BuildScriptRepositories)
// One line per insertion on standard output ("inserted", "already present" or "no tag", the template and the
// text). Exit code 0 when done, 1 when a settings asset that exists cannot be read (its name and the reason on
// standard error; nothing is patched), or a template cannot be read or written (the reason on standard error; the
// templates patched before it keep their lines), 2 for a usage error. A template that is a symbolic link is
// patched at its target.

#include "bridge/AndroidBuildSettings.h"
#include "bridge/AndroidGradleUtilities.h"
#include "bridge/AndroidSettingUtils.h"
#include "bridge/GradleBuldSettings.h"
#include "bridge/gpgs/QxGPGSSettings.h"
#include "engine/assets/Resources.h"
#include "engine/files/Paths.h"
#include "runtime/EnumInfo.h"
#include "runtime/Errors.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: brindle_gradle_patch [--assets DIR] [--from-settings] [--add TYPE TEXT]...";

std::optional<AndroidGradleTagType> ParseType(std::string_view name) {
    for (const auto& entry : Runtime::EnumInfoOf<AndroidGradleTagType>().Declared()) {
        if (entry.name == name) {
            return static_cast<AndroidGradleTagType>(entry.value);
        }
    }
    return std::nullopt;
}

// The module's standard dependency lines (when its block uses them), then the block's own lines.
void AppendModule(const AndroidBuildSettings& settings, const std::vector<std::string>& standard,
                  std::vector<AndroidGradleElement>& elements) {
    if (settings.IsUseStartGradleElements()) {
        for (const std::string& line : standard) {
            elements.emplace_back(AndroidGradleTagType::Dependencies, line);
        }
    }
    for (const AndroidGradleElement& element : settings.AndroidGradleElements()) {
        elements.push_back(element);
    }
}

// Whether the settings asset of T is there; a file that is there but cannot be read is an error naming it, never
// taken for a missing asset (which would patch the templates without its lines and report success).
template <class T> bool SettingsAssetExists() {
    const std::string name = T::FileName();
    if (!Engine::Resources::Exists(name)) {
        return false;
    }
    try {
        Engine::Resources::LoadOrThrow<T>(name);
    } catch (const Runtime::Error& error) {
        throw Runtime::FormatError("The settings asset '" + name + "' cannot be read: " + error.what());
    }
    return T::DoesInstanceExist();
}

const char* Describe(AndroidSettingUtils::PutResult result) {
    switch (result) {
    case AndroidSettingUtils::PutResult::Inserted:
        return "inserted";
    case AndroidSettingUtils::PutResult::AlreadyPresent:
        return "already present";
    case AndroidSettingUtils::PutResult::TagMissing:
        return "no tag";
    }
    return "?";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<AndroidGradleElement> added;
    bool fromSettings = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--assets" && i + 1 < argc) {
            Engine::Paths::SetContentRoot(argv[++i]);
        } else if (argument == "--from-settings") {
            fromSettings = true;
        } else if (argument == "--add" && i + 2 < argc) {
            const std::optional<AndroidGradleTagType> type = ParseType(argv[i + 1]);
            if (!type.has_value()) {
                std::cerr << "brindle_gradle_patch: unknown tag type '" << argv[i + 1] << "'\n" << kUsage << "\n";
                return 2;
            }
            added.emplace_back(*type, argv[i + 2]);
            i += 2;
        } else {
            std::cerr << "brindle_gradle_patch: unexpected argument '" << argument << "'\n" << kUsage << "\n";
            return 2;
        }
    }
    if (!fromSettings && added.empty()) {
        std::cerr << kUsage << "\n";
        return 2;
    }

    std::vector<AndroidGradleElement> elements;
    if (fromSettings) {
        try {
            if (SettingsAssetExists<GradleBuldSettings>()) {
                AppendModule(GradleBuldSettings::AndroidSettings(), GradleBuldSettings::DependenciesGradleElements(),
                             elements);
            }
            if (SettingsAssetExists<QxGPGSSettings>()) {
                AppendModule(QxGPGSSettings::AndroidSettings(), QxGPGSSettings::DependenciesGradleElements(), elements);
            }
        } catch (const Runtime::Error& error) {
            std::cerr << "brindle_gradle_patch: " << error.what() << "\n";
            return 1;
        }
    }
    elements.insert(elements.end(), added.begin(), added.end());

    for (const AndroidGradleElement& element : elements) {
        try {
            const AndroidSettingUtils::PutResult result = AndroidSettingUtils::AddGradleElements({element}).at(0);
            std::cout << Describe(result) << ": " << AndroidGradleUtilities::FilePathByTagType(element.type) << ": "
                      << AndroidSettingUtils::Trim(element.additionalText) << "\n";
        } catch (const Runtime::Error& error) {
            std::cerr << "brindle_gradle_patch: " << error.what() << "\n";
            return 1;
        }
    }
    return 0;
}
