// Feeds arbitrary texts to the analytics event log as an event's name and parameters (they come from ad
// networks, campaigns and the game). Each write must add exactly one line, kept whole across the small
// rotation limit used here, that reads back as a JSON object with the event's name and its parameters in
// order: valid UTF-8 as given, anything else with replacement characters, never a lost or broken line.

#include "platform/java/appsflyer/AnalyticsEventLog.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("brindle-fuzz-events-" + std::to_string(::getpid()));
        return path;
    }();
    return folder;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool IsUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte: how many parameters follow the name (7 or more: none, an event without a map); then
    // the texts, separated by zero bytes.
    const int count = data[0] % 8;
    std::vector<std::string> texts(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            texts.emplace_back();
        } else {
            texts.back().push_back(static_cast<char>(data[i]));
        }
    }
    const std::string& name = texts[0];
    std::optional<Platform::AnalyticsEventLog::Entries> parameters;
    if (count < 7) {
        parameters.emplace();
        for (int i = 0; i < count; ++i) {
            const std::size_t at = 1 + static_cast<std::size_t>(i) * 2;
            parameters->emplace_back(at < texts.size() ? texts[at] : "", at + 1 < texts.size() ? texts[at + 1] : "");
        }
    }

    bool allUtf8 = true;
    for (const std::string& text : texts) {
        allUtf8 = allUtf8 && IsUtf8(text);
    }

    // Each input begins with no log (and leaves none behind: libFuzzer may end the process without exit).
    std::filesystem::create_directories(Folder());
    struct Cleanup {
        ~Cleanup() {
            std::error_code error;
            std::filesystem::remove_all(Folder(), error);
        }
    } cleanup;
    Platform::AnalyticsEventLog log(Folder().string(), 2048);
    for (int round = 0; round < 3; ++round) {
        log.Write(name, parameters);
    }
    std::vector<std::string> lines = Lines(log.RotatedPath());
    const std::vector<std::string> current = Lines(log.Path());
    lines.insert(lines.end(), current.begin(), current.end());
    // A line longer than the limit stands alone in its file; so 2 or 3 of the 3 lines remain.
    if (lines.size() < 2 || lines.size() > 3) {
        std::abort();
    }
    for (const std::string& line : lines) {
        nlohmann::ordered_json read = nlohmann::ordered_json::parse(line);
        if (!read.is_object() || !read["event"].is_string()) {
            std::abort();
        }
        if (IsUtf8(name) && read["event"].get<std::string>() != name) {
            std::abort();
        }
        if (!parameters) {
            if (!read["parameters"].is_null()) {
                std::abort();
            }
            continue;
        }
        const nlohmann::ordered_json& map = read["parameters"];
        if (!map.is_object() || map.size() > parameters->size()) {
            std::abort();
        }
        if (!allUtf8) {
            continue;
        }
        // Every text as given: the keys in the order of their first appearance, each with its last value.
        nlohmann::ordered_json expected = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *parameters) {
            expected[key] = value;
        }
        if (map != expected) {
            std::abort();
        }
    }
    return 0;
}
