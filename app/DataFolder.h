#pragma once
// The start-up check of the persistent data folder (Paths::persistentDataPath, --data-dir).
//
// The engine makes the folder on first use and, when that fails, the stored settings live in memory for the
// run (PlayerPrefs). That first use may come late, so the application checks the folder as it starts and
// reports a folder that cannot be used at once; the run goes on either way, with the settings behaving as
// they would without the check.
//
// Thread: the main thread, before the engine starts.

#include <optional>
#include <string>

namespace App {

// Makes the data folder when it is missing and checks that it can be written. Gives one line that names the
// folder and what is wrong with it, or nothing when the folder is usable.
std::optional<std::string> DataFolderProblem();

} // namespace App
