/*
 * Walks the resources folder and loads each file in turn, recording a failure as a ContentProblem
 * so that one bad file does not end the run.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/ContentReader.h"
#include "engine/assets/Resources.h"
#include "engine/files/Directory.h"
#include "runtime/Errors.h"

namespace Engine {

std::vector<ContentProblem> ContentCheck::Run() {
    std::vector<ContentProblem> problems;
    const std::string root = Resources::rootDirectory();
    if (!Directory::Exists(root)) {
        return problems;
    }
    for (const std::string& full : Directory::GetFiles(root, "*", SearchOption::AllDirectories)) {
        // Drops the root and the separator after it: with root "res", "res/a/b.json" becomes
        // "a/b.json".
        const std::string file = full.substr(root.size() + 1);
        try {
            Resources::LoadFileOrThrow(file);
        } catch (const UnknownTypeError& error) {
            problems.push_back({file, Runtime::DescribeError(error), true});
        } catch (const std::exception& error) {
            problems.push_back({file, Runtime::DescribeError(error), false});
        }
    }
    return problems;
}

} // namespace Engine
