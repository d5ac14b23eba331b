#pragma once
// ContentCheck: reads every file under the resources folder strictly and lists what is wrong, for the content
// test and for tools. Each file is read as the asset its extension holds (Resources::LoadFileOrThrow); a file
// of an unknown extension is a problem too, since nothing could ever load it.
//
// A file that names a component or data asset type this program has not registered is listed with
// unknownType set: a program that does not link the game (the engine's own tests) cannot check those files
// further, while the game's program registers every type and must find no problem at all.
//
// Thread: the main thread only.

#include <string>
#include <vector>

namespace Engine {

struct ContentProblem {
    // Relative to the resources folder, with its extension.
    std::string file;
    // The error's kind and text ("FormatError: ...").
    std::string message;
    bool unknownType = false;
};

class ContentCheck {
public:
    // Checks the folder Resources reads (Resources::rootDirectory()); files in byte order of their paths.
    static std::vector<ContentProblem> Run();
};

} // namespace Engine
