/*
 * Checks the display names of types nested inside generic types, where the arguments of a type
 * such as Two::Core<double> have to be shared out among the types that declare them. One table
 * gives type, options and expected text, and one loop compares them all.
 */
#include "framework/ioc/TypeNameHelper.h"

#include "runtime/TypeInfo.h"
#include "tests/runtime/NestedGenericTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Foundation {
namespace {

using Nesting::Tier;
using Runtime::TypeInfo;
using Runtime::TypeOf;
using Two = Tier<int>::Mid<bool, std::string>;

struct NestingCase {
    const char* what;
    // A reference, so the type information must outlive the table.
    const TypeInfo& type;
    bool fullName;
    bool includeGenericParameterNames;
    std::string expected;
};

// For Two::Core<double> the four arguments split by level: int goes to Tier, bool and string to
// Mid, double to Core. A level with no parameters, such as Flat or Plain, prints no brackets and
// takes none of the arguments, so the next level still gets its own.
TEST(TypeNameHelperNestingTest, EachDeclaringTypePrintsItsOwnShareOfTheArguments) {
    // An open definition has no arguments: without names it prints a comma between places, so Mid
    // with two parameters gives Mid<,>.
    const TypeInfo& coreDefinition = TypeOf<Two::Core<double>>().GenericTypeDefinition();
    const std::vector<NestingCase> cases = {
        {"one level", TypeOf<Two>(), true, false, "N.S.Tier<int>+Mid<bool, string>"},
        {"two levels", TypeOf<Two::Core<double>>(), true, false, "N.S.Tier<int>+Mid<bool, string>+Core<double>"},
        {"two levels, short", TypeOf<Two::Core<double>>(), false, false, "Core<double>"},
        {"three levels", TypeOf<Two::Core<double>::Leaf<char16_t>>(), true, false,
         "N.S.Tier<int>+Mid<bool, string>+Core<double>+Leaf<char>"},
        {"nothing of its own, two levels", TypeOf<Two::Flat>(), true, false, "N.S.Tier<int>+Mid<bool, string>+Flat"},
        {"generic inside non-generic inside generic", TypeOf<Tier<int>::Plain::Core<double>>(), true, false,
         "N.S.Tier<int>+Plain+Core<double>"},
        {"nested generics as arguments", TypeOf<Tier<Two::Flat>::Mid<int, Tier<bool>::Plain>::Core<Two>>(), true, false,
         "N.S.Tier<N.S.Tier<int>+Mid<bool, string>+Flat>+Mid<int, N.S.Tier<bool>+Plain>+Core<N.S.Tier<int>+Mid<bool, "
         "string>>"},
        {"open definition, two levels", coreDefinition, true, false, "N.S.Tier<>+Mid<,>+Core<>"},
        {"open definition, two levels, with names", coreDefinition, true, true, "N.S.Tier<T>+Mid<K, V>+Core<C>"},
        {"open definition, three levels, with names",
         TypeOf<Two::Core<double>::Leaf<char16_t>>().GenericTypeDefinition(), true, true,
         "N.S.Tier<T>+Mid<K, V>+Core<C>+Leaf<L>"},
        {"open definition inside non-generic inside generic, with names",
         TypeOf<Tier<int>::Plain::Core<double>>().GenericTypeDefinition(), true, true, "N.S.Tier<T>+Plain+Core<C>"},
    };
    for (const NestingCase& c : cases) {
        EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(c.type, c.fullName, c.includeGenericParameterNames), c.expected)
            << c.what;
    }
}

} // namespace
} // namespace Foundation
