// The brindle executable: reads the command line and starts the game.

#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kUsage = R"(Usage: brindle [options]

Options:
  --version   print the version and exit
  --help      print this help and exit
)";

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version") {
            std::printf("brindle %s\n", BRINDLE_VERSION);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage.data(), stdout);
            return 0;
        }
        std::fprintf(stderr, "brindle: unknown argument '%s' (try --help)\n", argv[i]);
        return 2;
    }
    std::fputs(kUsage.data(), stdout);
    return 0;
}
