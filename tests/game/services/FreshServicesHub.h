#pragma once
// RenewServicesHub(): the process-wide service hub made anew in place, so that a test starts from services that
// nothing has built, subscribed or unlocked yet, as it does when its case runs in a process of its own.
//
// The hub lives in a function-local static for the whole process (ServicesHub::Instance), and its services keep
// what they heard and stored in memory (the shop's unlocked entries, the loaded inventory, the handlers added to
// the event hub). The old hub is destroyed and a new one built in the same storage: every reference to
// Instance() then names the new hub, and its services are built again on first use, over whatever prefs store and
// resources the test has set. Services that a component or a test still holds live on with their holder, apart
// from the new hub. Call it with no level or scene object of the old hub's still running (before building any in
// SetUp, after they are gone in TearDown).

#include "game/services/ServicesHub.h"

#include <memory>

namespace Brindle::Testing {

inline void RenewServicesHub() {
    Gx::Services::ServicesHub& hub = Gx::Services::ServicesHub::Instance();
    std::destroy_at(&hub);
    std::construct_at(&hub);
}

} // namespace Brindle::Testing
