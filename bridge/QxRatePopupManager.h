#pragma once
// QxRatePopupManager: the hook for the system's own rating pop-up, which this build does not have: it is never
// available and ShowPopUp does nothing (the game's own rate-us pop-up lives in the presentation room).
//
// Thread safety: any thread.

#include "runtime/TypeInfo.h"

class QxRatePopupManager final {
public:
    QxRatePopupManager() = delete;

    static bool IsAvalaiblePopUp() { return false; }
    static void ShowPopUp() {}
};
BRINDLE_TYPE(QxRatePopupManager, "", "QxRatePopupManager");
