#pragma once
// QxSwipeHandlerManager: the hook for the system's swipe history, which this build does not have: Update does
// nothing and PopHistory gives "".
//
// Thread safety: any thread.

#include "runtime/TypeInfo.h"

#include <string>

class QxSwipeHandlerManager final {
public:
    QxSwipeHandlerManager() = delete;

    static void Update() {}
    static std::string PopHistory() { return ""; }
};
BRINDLE_TYPE(QxSwipeHandlerManager, "", "QxSwipeHandlerManager");
