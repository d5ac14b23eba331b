#pragma once
// A fresh, empty directory for one test, removed with everything in it when the object goes away.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace TestSupport {

class TempDirectory {
public:
    TempDirectory() {
        const std::string pattern = (std::filesystem::temp_directory_path() / "brindle-test-XXXXXX").native();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed for " + pattern);
        }
        path_ = buffer.data();
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // The directory's absolute path, without a trailing '/'.
    const std::string& Path() const noexcept { return path_; }
    // The directory joined with a relative path.
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

private:
    std::string path_;
};

} // namespace TestSupport
