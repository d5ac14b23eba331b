// Feeds arbitrary bytes to the inventory as its stored text. Loading must never fail; what it keeps must be distinct
// items, and the text it leaves in the store must read back to the same items with nothing skipped.

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/services/CustomPrefsService.h"
#include "game/services/inventory/InventoryService.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Read(const std::shared_ptr<Gx::Services::CustomPrefsService>& prefs, bool& backedUp) {
    prefs->DeleteKey("inventory_items_backup");
    Gx::Services::InventoryService inventory(prefs);
    std::vector<std::string> names;
    for (const auto& item : inventory.GetAllItems()) {
        for (const auto& other : inventory.GetAllItems()) {
            if (other != item && other->Equals(*item)) {
                std::abort();
            }
        }
        names.push_back(item->ToString());
    }
    backedUp = prefs->HasKey("inventory_items_backup");
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Engine::Debug::ClearSinks();
        Engine::PlayerPrefs::SetStore(Engine::PrefsStore::InMemory());
        return true;
    }();
    (void)ready;
    const auto prefs = std::make_shared<Gx::Services::CustomPrefsService>();
    prefs->SetString("inventory_items", std::string(reinterpret_cast<const char*>(data), size));
    bool backedUp = false;
    const auto first = Read(prefs, backedUp);
    const auto second = Read(prefs, backedUp);
    if (second != first || backedUp) {
        std::abort();
    }
    return 0;
}
