#pragma once
// QxAndroidButtonOnPopup: one button of the plug-in's native dialog (QxActivity::ShowPopup): its label, the
// action a press runs (on the plug-in's thread; may be empty) and its place. The number of places (3) is the
// length of the label and proxy lists the dialog sends.
//
// Thread safety: a plain value.

#include "runtime/Delegate.h"
#include "runtime/EnumInfo.h"
#include "runtime/TypeInfo.h"

#include <string>

struct QxAndroidButtonOnPopup {
    enum class ButtonIndex : int { Positive = 0, Negative = 1, Neutral = 2 };
    static constexpr int ButtonIndexCount = 3;

    std::string label;
    Runtime::Delegate<void()> clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};
BRINDLE_TYPE(QxAndroidButtonOnPopup, "", "QxAndroidButtonOnPopup", ValueType);
BRINDLE_NESTED_ENUM(QxAndroidButtonOnPopup::ButtonIndex, QxAndroidButtonOnPopup, "ButtonIndex", Positive, Negative,
                    Neutral);
