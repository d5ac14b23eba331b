#pragma once
// The fixture of the static data records' checks (each record's tests are in the folder of its source): the
// shipped content as the resources folder, and ExpectFaultsNamed, which runs a table of single faults over a
// sound record and wants each named.

#include "engine/assets/Resources.h"
#include "framework/runtime/Services.h"
#include "tests/framework/runtime/FrameworkFixture.h"
#include "tests/game/services/ShippedResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DataAssetChecksTests {

// The shop's check reads which targets players own from the start from the shipped targets data.
class DataAssetChecksTest : public Brindle::Testing::ShippedContentTest {
protected:
    void TearDown() override {
        Modules::General::Services::ResetForTests();
        ShippedContentTest::TearDown();
    }
};

template <class R> struct Fault {
    const char* name;
    std::function<void(R&)> breakIt;
    // The start of the problem line that must name the fault.
    std::string problem;
};

// The fixture passes; each fault, applied to a fresh fixture, gives a problem that starts with its text.
template <class R>
void ExpectFaultsNamed(const std::function<std::shared_ptr<R>()>& make, const std::vector<Fault<R>>& faults) {
    for (const std::string& problem : make()->Validate()) {
        ADD_FAILURE() << "the sound fixture: " << problem;
    }
    for (const Fault<R>& fault : faults) {
        SCOPED_TRACE(fault.name);
        auto record = make();
        fault.breakIt(*record);
        const auto problems = record->Validate();
        bool named = false;
        for (const std::string& problem : problems) {
            named = named || problem.rfind(fault.problem, 0) == 0;
        }
        EXPECT_TRUE(named) << "expected a problem starting with '" << fault.problem << "', got "
                           << ::testing::PrintToString(problems);
    }
}

} // namespace DataAssetChecksTests
