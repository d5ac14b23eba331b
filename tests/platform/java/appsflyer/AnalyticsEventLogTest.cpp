/*
 * Writes events through AnalyticsEventLog into a temporary folder and reads the files back as
 * JSON, one object per line. Because the reader parses each line, a torn or mixed line fails a
 * test without a check of its own. The tests cover the format of a line, rotation by size, a
 * folder that cannot be written, recovery from incomplete lines and writes from several threads.
 */
#include "platform/java/appsflyer/AnalyticsEventLog.h"

#include "tests/engine/files/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::AnalyticsEventLog;

class AnalyticsEventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side in separate folders.
        // The folder is emptied first, as a run that was killed may have left files under the same
        // name.
        folder =
            std::filesystem::temp_directory_path() / ("brindle-event-log-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The ordered JSON type keeps keys as they stand in the file, so a dump also shows their
    // order. A missing file gives no lines, and text that is not JSON throws.
    static std::vector<nlohmann::ordered_json> Lines(const std::string& path) {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(AnalyticsEventLogTest, EachEventIsOneLineWithItsParametersInOrder) {
    AnalyticsEventLog log(folder.string());
    log.Write("level_start", AnalyticsEventLog::Entries{{"level_number", "3"}, {"attempt", "1"}});
    log.Write("retention_1", std::nullopt);
    log.Write("empty", AnalyticsEventLog::Entries{});
    // The byte 0xFF cannot occur in UTF-8, so it is written as the replacement character, EF BF
    // BD. The literal is split because a "b" directly after \xff would be read as one more hex
    // digit.
    log.Write("bad text", AnalyticsEventLog::Entries{{"k", std::string("a\xff"
                                                                       "b")}});

    EXPECT_EQ(log.Path(), (folder / "analytics.jsonl").string());
    const auto lines = Lines(log.Path());
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"level_number":"3","attempt":"1"})");
    // The time differs at each run, so only its length is compared: 24 characters, down to
    // milliseconds and the closing Z.
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2026-03-10T12:00:00.125Z").size());
    // No parameters and an empty list stay distinct in the file: null for the first, {} for the
    // second.
    EXPECT_TRUE(lines[1]["parameters"].is_null());
    EXPECT_EQ(lines[2]["parameters"].dump(), "{}");
    EXPECT_EQ(lines[3]["parameters"]["k"], "a\xEF\xBF\xBD"
                                           "b");
}

TEST_F(AnalyticsEventLogTest, TheFileRotatesBeforeALineWouldPassTheLimit) {
    // Each line here takes 81 bytes with its line break, so three fit in 300 (243) and a fourth
    // would not (324). The ten events fall into groups of three, and the last file holds event_9
    // alone.
    AnalyticsEventLog log(folder.string(), 300);
    for (int i = 0; i < 10; ++i) {
        log.Write("event_" + std::to_string(i), AnalyticsEventLog::Entries{{"index", std::to_string(i)}});
    }
    EXPECT_LE(std::filesystem::file_size(log.Path()), 300U);
    EXPECT_LE(std::filesystem::file_size(log.RotatedPath()), 300U);
    const auto current = Lines(log.Path());
    const auto rotated = Lines(log.RotatedPath());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(rotated.empty());
    // The newest events are in the current file, the ones just before them in the rotated file.
    EXPECT_EQ(current.back()["event"], "event_9");
    // The two files must join without a gap: with one line in the current file, the rotated one
    // ends at index 9 - 1 = 8.
    EXPECT_EQ(rotated.back()["parameters"]["index"].get<std::string>(),
              std::to_string(9 - static_cast<int>(current.size())));
}

TEST_F(AnalyticsEventLogTest, AnUnwritableFolderIsLoggedNotThrown) {
    // The log does not create missing folders, so the write has nowhere to go and no file appears.
    AnalyticsEventLog log((folder / "missing" / "deeper").string());
    EXPECT_NO_THROW(log.Write("lost", std::nullopt));
    EXPECT_FALSE(std::filesystem::exists(log.Path()));
}

// A line is whole or not there: a torn line left by an earlier run is dropped before the next run's first line,
// and a write cut short (here by the file size limit, as a full disk would) leaves nothing of itself behind.
TEST_F(AnalyticsEventLogTest, TornLinesNeverJoinTheNextLine) {
    const std::string path = (folder / AnalyticsEventLog::FileName).string();
    const struct {
        const char* name;
        std::string before;
        std::size_t kept; // lines of `before` that stay
    } cases[] = {
        {"torn after whole lines",
         R"({"event":"a"})"
         "\n"
         R"({"event":"b"})"
         "\n"
         R"({"time":"2026-03-10T12:00:)",
         2},
        {"only a torn line", std::string(10000, 'x'), 0},
        {"whole lines only",
         R"({"event":"a"})"
         "\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the log looks at it. A new log for each case plays the next run.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.before;
        AnalyticsEventLog log(folder.string());
        log.Write("next_run", std::nullopt);
        const auto lines = Lines(path);
        ASSERT_EQ(lines.size(), c.kept + 1);
        EXPECT_EQ(lines.back()["event"], "next_run");
    }

    AnalyticsEventLog log(folder.string());
    const std::uintmax_t size = std::filesystem::file_size(path);
    {
        // Ten more bytes fit, far fewer than the line needs, so the write starts and then fails.
        // The size must be back at its old value afterwards. The limit lives only inside this
        // block, which lets the next write succeed.
        const FilesTest::FileSizeLimit limit(size + 10);
        log.Write("cut_short", AnalyticsEventLog::Entries{{"key", "a value that does not fit"}});
    }
    EXPECT_EQ(std::filesystem::file_size(path), size);
    log.Write("after", std::nullopt);
    EXPECT_EQ(Lines(path).back()["event"], "after");
}

using AnalyticsEventLogThreadedTest = AnalyticsEventLogTest;

TEST_F(AnalyticsEventLogThreadedTest, WritesFromSeveralThreadsAreWholeLines) {
    AnalyticsEventLog log(folder.string());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 250; ++i) {
                log.Write("thread_" + std::to_string(t), AnalyticsEventLog::Entries{{"i", std::to_string(i)}});
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Four threads of 250 writes share one log. The count also needs all 1000 lines in the current
    // file, so the default size limit must not rotate it here.
    EXPECT_EQ(Lines(log.Path()).size(), 1000U);
}

} // namespace
