/*
 * Checks whole-file reads and writes, appends, deletes, copies and moves on real files in a
 * temporary directory. Two helpers carry much of the work: one lists leftover temporary files, the
 * other turns a thrown error into its text so that messages can be compared. Several tests provoke
 * a failure and then read the files again, since an operation that fails must leave the earlier
 * content intact. Where a write has to break off half-way, the process's file size limit is
 * lowered inside a block, and the checks on the files follow after the block has restored it.
 */
#include "engine/files/File.h"

#include "engine/files/AtomicFile.h"
#include "engine/files/Directory.h"
#include "runtime/Errors.h"
#include "tests/engine/files/FileSizeLimit.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Engine::AtomicFile;
using Engine::Directory;
using Engine::File;
using TestSupport::TempDirectory;

// Names in the directory that look like the atomic writer's temporary files.
std::vector<std::string> Temporaries(const TempDirectory& dir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        // The marker may stand anywhere in the name, so leftovers are found whatever target they
        // belong to.
        if (entry.path().filename().native().find(".tmp-") != std::string::npos) {
            found.push_back(entry.path().filename().native());
        }
    }
    return found;
}

// Returns the message of the error that body throws. Without an error it returns "no error", so a
// comparison with the expected message fails with a readable text. Exceptions not derived from
// Runtime::Error pass through to the test framework.
template <typename Body> std::string ErrorText(Body body) {
    try {
        body();
    } catch (const Runtime::Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(FileTest, TextAndBytesRoundTrip) {
    TempDirectory dir;
    // The explicit length 10 keeps the text after the NUL; built from the literal alone, the
    // string would end at "nul". The texts go to the same file one after another, so each write
    // after the first also replaces older content.
    const std::vector<std::string> texts{
        "", "one line", "two\nlines\r\n", std::string("nul\0inside", 10), "юникод ✓ 🎯", std::string(300000, 'x')};
    for (const auto& text : texts) {
        File::WriteAllText(dir / "t.txt", text);
        EXPECT_EQ(File::ReadAllText(dir / "t.txt"), text);
    }
    // Holds a NUL, bytes that are not valid UTF-8 and, away from the start, the byte order mark
    // sequence EF BB BF; all must come back unchanged.
    const std::vector<std::uint8_t> bytes{0x00, 0xFF, 0xEF, 0xBB, 0xBF, 0x80, 0x0A};
    File::WriteAllBytes(dir / "b.bin", bytes);
    EXPECT_EQ(File::ReadAllBytes(dir / "b.bin"), bytes);
    EXPECT_TRUE(Temporaries(dir).empty());
}

TEST(FileTest, ReadAllTextDropsALeadingByteOrderMarkOnly) {
    TempDirectory dir;
    File::WriteAllText(dir / "bom.json", "\xEF\xBB\xBF{\"a\":1}");
    EXPECT_EQ(File::ReadAllText(dir / "bom.json"), "{\"a\":1}");
    // Three bytes of mark plus the seven of {"a":1} make 10: the mark is stored in the file, and
    // only the text read drops it.
    EXPECT_EQ(File::ReadAllBytes(dir / "bom.json").size(), 10U);
    File::WriteAllText(dir / "inner.txt", "a\xEF\xBB\xBF");
    EXPECT_EQ(File::ReadAllText(dir / "inner.txt"), "a\xEF\xBB\xBF");
}

// A read with a limit refuses a larger file before reading it (a sparse file of a terabyte costs nothing), and a
// source without an end (a device) as soon as it passes the limit; a file of exactly the limit is read whole.
TEST(FileTest, ALimitedReadRefusesLargerFilesBeforeReadingThem) {
    TempDirectory dir;
    constexpr std::size_t kLimit = 64 * 1024;
    File::WriteAllText(dir / "exact.txt", std::string(kLimit, 'e'));
    EXPECT_EQ(File::ReadAllText(dir / "exact.txt", kLimit).size(), kLimit);
    const std::string huge = dir / "huge.bin";
    File::WriteAllText(huge, "");
    // The shift is done in uintmax_t because 1 << 40 would overflow an int. The result is the
    // 1099511627776 bytes named in the expected message.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 40U);
    // The two sources reach different checks. The huge file reports its size, so it is refused up
    // front with that number, while the device reports no useful size and is refused once the
    // bytes read pass the limit, hence "has grown".
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {huge, "Could not read '" + huge + "': it has 1099511627776 bytes, more than the 65536 bytes that are read."},
        {"/dev/zero", "Could not read '/dev/zero': it has grown to more than the 65536 bytes that are read."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorText([&] { File::ReadAllBytes(c.path, kLimit); }), c.error);
        EXPECT_EQ(ErrorText([&] { File::ReadAllText(c.path, kLimit); }), c.error);
    }
}

TEST(FileTest, WriteReplacesAndKeepsPermissions) {
    TempDirectory dir;
    const std::string path = dir / "settings.json";
    // The old content is longer than the new one, so a write that did not cut the file would leave
    // a visible tail.
    File::WriteAllText(path, "a much longer old content");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    File::WriteAllText(path, "new");
    EXPECT_EQ(File::ReadAllText(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask removes the file type bits from st_mode, leaving the permissions set by chmod
    // above.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST(FileTest, MissingFilesAndDirectories) {
    TempDirectory dir;
    const std::string missing = dir / "missing.json";
    EXPECT_FALSE(File::Exists(missing));
    EXPECT_FALSE(File::Exists(dir.Path())) << "a directory is not a file";
    EXPECT_THROW(File::ReadAllText(missing), Runtime::FileNotFoundError);
    EXPECT_THROW(File::ReadAllBytes(missing), Runtime::FileNotFoundError);
    EXPECT_EQ(ErrorText([&] { File::ReadAllText(missing); }), "Could not find file '" + missing + "'.");
    // The path exists but is a directory, so the read fails with an IoError.
    EXPECT_THROW(File::ReadAllText(dir.Path()), Runtime::IoError);

    // A write does not create missing parent directories; it fails and names the full path.
    const std::string inMissingDirectory = dir / "no/such/dir/x.json";
    const std::string text = ErrorText([&] { File::WriteAllText(inMissingDirectory, "x"); });
    EXPECT_NE(text.find(inMissingDirectory), std::string::npos) << text;
    EXPECT_THROW(File::WriteAllText(inMissingDirectory, "x"), Runtime::IoError);
    EXPECT_THROW(File::WriteAllText(dir.Path(), "x"), Runtime::IoError) << "a directory cannot be replaced";
    EXPECT_TRUE(Directory::Exists(dir.Path()));
}

TEST(FileTest, AppendCreatesThenAdds) {
    TempDirectory dir;
    const std::string path = dir / "events.jsonl";
    File::AppendAllText(path, "{\"a\":1}\n");
    File::AppendAllText(path, "{\"b\":2}\n");
    EXPECT_EQ(File::ReadAllText(path), "{\"a\":1}\n{\"b\":2}\n");
    // Append creates a missing file, but not a missing directory.
    EXPECT_THROW(File::AppendAllText(dir / "missing/x", "y"), Runtime::IoError);
}

// An append that fails half-way (here past the process's file size limit) leaves no part of its text behind.
TEST(FileTest, AFailedAppendLeavesTheFileAsItWas) {
    TempDirectory dir;
    const std::string path = dir / "events.jsonl";
    File::AppendAllText(path, "{\"a\":1}\n");
    {
        // The file already has 8 bytes and the new line has 23, so the limit of 16 leaves room for
        // the first 8 bytes of the line. Those could reach the disk before the rest is refused,
        // and the append has to take them back.
        const FilesTest::FileSizeLimit limit(16);
        EXPECT_THROW(File::AppendAllText(path, "{\"torn\":\"a long line\"}\n"), Runtime::IoError);
    }
    EXPECT_EQ(File::ReadAllText(path), "{\"a\":1}\n");
    // Had part of the failed line stayed, this record would be joined to it and the line would no
    // longer parse.
    File::AppendAllText(path, "{\"b\":2}\n");
    EXPECT_EQ(File::ReadAllText(path), "{\"a\":1}\n{\"b\":2}\n");
}

TEST(FileTest, DeleteIgnoresMissingFilesButNotDirectories) {
    TempDirectory dir;
    File::WriteAllText(dir / "f", "x");
    File::Delete(dir / "f");
    EXPECT_FALSE(File::Exists(dir / "f"));
    EXPECT_NO_THROW(File::Delete(dir / "f"));
    // A missing parent directory counts as a missing file here, not as an error.
    EXPECT_NO_THROW(File::Delete(dir / "missing/f"));
    EXPECT_THROW(File::Delete(dir.Path()), Runtime::IoError);
    EXPECT_TRUE(Directory::Exists(dir.Path()));
}

TEST(FileTest, CopyAndMoveRefuseAnExistingDestination) {
    TempDirectory dir;
    const std::string source = dir / "source";
    const std::string destination = dir / "destination";
    File::WriteAllText(source, "source content");
    File::WriteAllText(destination, "destination content");

    // Without the third argument, an existing destination is refused. Both files are read
    // afterwards to show that neither was changed.
    EXPECT_THROW(File::Copy(source, destination), Runtime::IoError);
    EXPECT_THROW(File::Move(source, destination), Runtime::IoError);
    EXPECT_EQ(File::ReadAllText(source), "source content");
    EXPECT_EQ(File::ReadAllText(destination), "destination content");
    const std::string text = ErrorText([&] { File::Move(source, destination); });
    EXPECT_NE(text.find(destination), std::string::npos) << text;

    // Passing true allows the overwrite. The temporary file check below covers the refused
    // attempts as well as this copy.
    File::Copy(source, destination, true);
    EXPECT_EQ(File::ReadAllText(destination), "source content");
    EXPECT_TRUE(File::Exists(source));
    EXPECT_TRUE(Temporaries(dir).empty());
}

TEST(FileTest, CopyAndMoveToANewName) {
    TempDirectory dir;
    File::WriteAllText(dir / "a", "content");
    File::Copy(dir / "a", dir / "b");
    EXPECT_EQ(File::ReadAllText(dir / "b"), "content");
    File::Move(dir / "a", dir / "c");
    EXPECT_FALSE(File::Exists(dir / "a"));
    EXPECT_EQ(File::ReadAllText(dir / "c"), "content");

    EXPECT_THROW(File::Copy(dir / "missing", dir / "d"), Runtime::FileNotFoundError);
    EXPECT_THROW(File::Move(dir / "missing", dir / "d"), Runtime::FileNotFoundError);
    // The move has no directory to go to, so the source must still be under its old name
    // afterwards.
    EXPECT_THROW(File::Move(dir / "c", dir / "no/such/dir/c"), Runtime::IoError);
    EXPECT_TRUE(File::Exists(dir / "c"));
    EXPECT_FALSE(File::Exists(dir / "d"));
}

// A write that fails half-way (here: the file size limit stops it) leaves the old file and no temporary file.
TEST(FileTest, FailedWriteLeavesTargetAndNoTemporary) {
    TempDirectory dir;
    const std::string path = dir / "f";
    File::WriteAllText(path, "old");

    // Declared outside the block so that the message outlives the limit and is checked after
    // normal writing is possible again.
    std::string text;
    {
        const FilesTest::FileSizeLimit limit(64 * 1024);
        // The content is four times the limit, so the write breaks off after it has begun.
        text = ErrorText([&] { File::WriteAllText(path, std::string(256 * 1024, 'n')); });
    }

    EXPECT_NE(text.find("Could not write '" + path + "'"), std::string::npos) << text;
    EXPECT_EQ(File::ReadAllText(path), "old");
    EXPECT_TRUE(Temporaries(dir).empty());
}

TEST(FileTest, AtomicWriteRejectsPathsWithoutAFileName) {
    TempDirectory dir;
    // A path ending in a slash has an empty last part, and ".." names a directory, so neither
    // gives a file name to write to. Both are refused as a bad argument, not as an IoError.
    EXPECT_THROW(AtomicFile::Write(dir.Path() + "/", "x"), Runtime::ArgumentError);
    EXPECT_THROW(AtomicFile::Write(dir / "..", "x"), Runtime::ArgumentError);
}

} // namespace
