// The bar widget: its progress clamped, the fill's anchor and the value label placed from it, and a bar without a
// label refusing its value range.

#include "game/ui/widgets/ProgressBar.h"
#include "runtime/Errors.h"
#include "tests/game/ui/widgets/ProgressBarFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using GxUiSystem::ProgressBar;

class ProgressBarTest : public Brindle::Testing::ProgressBarFixture {};

TEST_F(ProgressBarTest, TheBarClampsItsProgressAndPlacesTheFillAndTheLabel) {
    struct Case {
        const char* name;
        // The value given to SetProgress, the value Progress then returns, and the fill's right
        // anchor that follows from it.
        float min, max, set, stored, anchor;
        bool whole;
        const char* format;
        const char* label;
    };
    // With the range 0 to 10 the label shows ten times the stored progress: 0.39 gives 3.9, or 3
    // when whole, since the fraction is cut off. For the span, the anchor is 0.1 + 0.5 * (0.9 -
    // 0.1) = 0.5.
    const Case cases[] = {
        {"above 1 stores 1", 0, 1, 1.5F, 1, 1, false, "", "10"},
        {"below 0 stores 0", 0, 1, -0.2F, 0, 0, false, "", "0"},
        {"the anchors' span", 0.1F, 0.9F, 0.5F, 0.5F, 0.5F, false, "", "5"},
        {"a whole value is truncated", 0, 1, 0.39F, 0.39F, 0.39F, true, "", "3"},
        {"the general form", 0, 1, 0.39F, 0.39F, 0.39F, false, "", "3.9"},
        {"seven digits at most", 0, 1, 1.0F / 30.0F, 1.0F / 30.0F, 1.0F / 30.0F, false, "", "0.3333333"},
        {"the bar's own format", 0, 1, 0.39F, 0.39F, 0.39F, false, "F2", "3.90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar* bar = MakeBar(c.name, c.min, c.max, true);
        // The range and the format are set before the progress, so that SetProgress writes the
        // label with them.
        bar->SetMinProgressValue(0);
        bar->SetMaxProgressValue(10);
        bar->isWholeProgressValue = c.whole;
        bar->progressValueFloatFormat = c.format;
        bar->SetProgress(c.set);
        EXPECT_FLOAT_EQ(bar->Progress(), c.stored);
        // The anchor is interpolated between the two ends, so a tiny rounding error is allowed.
        EXPECT_NEAR(bar->fillTransform->anchorMax().x, c.anchor, 1e-6F);
        EXPECT_EQ(bar->progressValueLabel->text, c.label);
    }
}

TEST_F(ProgressBarTest, ABarWithoutALabelRefusesItsValueRangeAndCanHideAnEmptyFill) {
    ProgressBar* bar = MakeBar("Bar");
    // Runs the call and compares the error's exact text. A missing error is recorded without
    // ending the test, so the remaining calls are still checked; an error of another type escapes
    // and fails the test.
    const auto fails = [](auto call, const char* text) {
        try {
            call();
            ADD_FAILURE() << "no error for: " << text;
        } catch (const Runtime::InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), text);
        }
    };
    fails([bar] { (void)bar->MinProgressValue(); }, "Can't get min progress value without value label");
    fails([bar] { bar->SetMinProgressValue(1); }, "Can't set min progress value without value label");
    fails([bar] { (void)bar->MaxProgressValue(); }, "Can't get max progress value without value label");
    fails([bar] { bar->SetMaxProgressValue(1); }, "Can't set max progress value without value label");

    EXPECT_TRUE(bar->fillImage->enabled()) << "the fill shows at 0 unless told otherwise";
    // The flag alone is not expected to change the fill; the next SetProgress applies it.
    bar->shouldDisableFillOnZeroProgress = true;
    bar->SetProgress(0);
    EXPECT_FALSE(bar->fillImage->enabled());
    // A progress just above zero must bring the hidden fill back.
    bar->SetProgress(0.01F);
    EXPECT_TRUE(bar->fillImage->enabled());
}

} // namespace
