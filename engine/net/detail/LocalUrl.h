#pragma once
// The URLs a web request serves from local files instead of the network:
//
//   file://<path>                          the file at <path>, taken verbatim (no percent-decoding: the callers
//                                          build these URLs by putting the prefix in front of a plain path)
//   jar:file://<package>!/assets/<rest>    a file of the application package's streaming assets. On the desktop
//                                          the package is the content root, whose streaming assets are the
//                                          folder Paths::streamingAssetsPath(), so this is
//                                          "<streamingAssetsPath>/<rest>". The <package> part is not read: the
//                                          only package there is is the application's own. Entries outside
//                                          "assets/", and any <rest> with a ".." segment (which would leave the
//                                          streaming assets), are refused.
//   jar:file://<path>                      without "!/": the plain file <path>. This is what a streaming path
//                                          becomes when it is built with both prefixes on the desktop, where
//                                          the streaming assets are a plain folder.
//
// The schemes are matched without regard to letter case. Any other "jar:" URL is refused as an unsupported
// protocol.
//
// Thread: any thread (reads Paths, which any thread may).

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Net::Detail {

struct LocalUrl {
    std::string path;  // the file to read, when error is empty
    std::string error; // why the URL cannot be served, else empty
};

// The local file a URL names, or nullopt when the URL is not one of the local forms above.
std::optional<LocalUrl> ResolveLocalUrl(std::string_view url);

} // namespace Engine::Net::Detail
