/*
 * Registers small sample types with the runtime type system and compares the names TypeNameHelper
 * prints for them with fixed texts. The registrations supply the namespace, raw name, parameter
 * names and declaring type; the helper turns these into text according to two flags, one for full
 * names and one for the names of open parameters. Separate tests cover built-in keywords, the
 * default flags, and the form that takes an object instead of a type.
 */
#include "framework/ioc/TypeNameHelper.h"

#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Types declared in the namespace "A.B", as the container's messages would meet them.
namespace A::B {

class Widget : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(Widget)
};
BRINDLE_TYPE(Widget, "A.B", "Widget");

template <class T> class Box {};
// The raw name ends in a grave accent and the number of parameters; the printed name drops both
// and puts the arguments in brackets, so Box over int becomes A.B.Box<int>.
BRINDLE_GENERIC_TYPE(Box, "A.B", "Box`1", Parameters("T"));

template <class TKey, class TValue> class Map {};
BRINDLE_GENERIC_TYPE(Map, "A.B", "Map`2", Parameters("TKey", "TValue"));

// Derives from Object, unlike Box, so that an instance of a generic type can go to the form of the
// helper that takes an object.
template <class T> class Holder : public virtual Runtime::Object {
public:
    BRINDLE_OBJECT(Holder)
};
BRINDLE_GENERIC_TYPE(Holder, "A.B", "Holder`1", Parameters("T"));

class Plain {
public:
    class Inner {};
    template <class T> class Slot {};
};
BRINDLE_TYPE(Plain, "A.B", "Plain");
// Naming Plain as the declaring type is what puts the Plain+ part into the full name; the short
// name is Inner alone.
BRINDLE_NESTED_TYPE(Plain::Inner, Plain, "Inner");
BRINDLE_NESTED_GENERIC_TYPE(Plain::Slot, Plain, "Slot`1", Parameters("T"));

template <class T> class Outer {
public:
    template <class U> class Inner {
    public:
        // Registered in the class body, where Outer and its T are at hand; from outside, a
        // template could not deduce T from Outer<T>::Inner<U>.
        BRINDLE_NESTED_IN_GENERIC(Inner, Outer, "Inner`1", Parameters("U"))
    };
    // Declares no parameters of its own, so its name has no grave accent.
    class Leaf {
    public:
        BRINDLE_NESTED_IN_GENERIC(Leaf, Outer, "Leaf")
    };
};
BRINDLE_GENERIC_TYPE(Outer, "A.B", "Outer`1", Parameters("T"));

} // namespace A::B

namespace Foundation {
namespace {

using Runtime::TypeInfo;
using Runtime::TypeOf;

struct DisplayNameCase {
    const char* what;
    const TypeInfo& type;
    bool fullName;
    bool includeGenericParameterNames;
    std::string expected;
};

// Gives Map with no arguments filled in, so its parameters TKey and TValue are still open.
const TypeInfo& MapDefinition() {
    return Runtime::GenericDefinitionOf<A::B::Map>();
}

// A closed Map prints its arguments even when parameter names are asked for, while an open one
// prints A.B.Map<,> or the names. A lone parameter prints as an empty text unless names are on. An
// array of n dimensions has n - 1 commas, and the brackets of the outer array come first, so a
// two-dimensional array of int vectors prints int[,][].
TEST(TypeNameHelperTest, PrintsEveryKindOfType) {
    const std::vector<DisplayNameCase> cases = {
        {"plain class", TypeOf<A::B::Widget>(), true, false, "A.B.Widget"},
        {"plain class, short", TypeOf<A::B::Widget>(), false, false, "Widget"},
        {"generic over a keyword", TypeOf<A::B::Box<int>>(), true, false, "A.B.Box<int>"},
        {"generic over a generic", TypeOf<A::B::Map<std::string, A::B::Box<int>>>(), true, false,
         "A.B.Map<string, A.B.Box<int>>"},
        {"generic over a generic, short", TypeOf<A::B::Map<std::string, A::B::Box<int>>>(), false, false,
         "Map<string, Box<int>>"},
        {"generic, names asked for but none open", TypeOf<A::B::Map<int, A::B::Widget>>(), true, true,
         "A.B.Map<int, A.B.Widget>"},
        {"open definition", MapDefinition(), true, false, "A.B.Map<,>"},
        {"open definition with names", MapDefinition(), false, true, "Map<TKey, TValue>"},
        {"open definition with names, full", MapDefinition(), true, true, "A.B.Map<TKey, TValue>"},
        {"generic parameter", *MapDefinition().GenericArguments()[0], true, false, ""},
        {"generic parameter with names", *MapDefinition().GenericArguments()[0], true, true, "TKey"},
        {"generic nested in generic", TypeOf<A::B::Outer<int>::Inner<std::string>>(), true, false,
         "A.B.Outer<int>+Inner<string>"},
        {"generic nested in generic, short", TypeOf<A::B::Outer<int>::Inner<std::string>>(), false, false,
         "Inner<string>"},
        {"nested in generic, nothing of its own", TypeOf<A::B::Outer<int>::Leaf>(), true, false, "A.B.Outer<int>+Leaf"},
        {"nested in generic, nothing of its own, short", TypeOf<A::B::Outer<int>::Leaf>(), false, false, "Leaf"},
        {"open nested definition", TypeOf<A::B::Outer<int>::Inner<char16_t>>().GenericTypeDefinition(), true, false,
         "A.B.Outer<>+Inner<>"},
        {"nested generics as arguments", TypeOf<A::B::Outer<A::B::Box<int>>::Inner<A::B::Plain::Inner>>(), true, false,
         "A.B.Outer<A.B.Box<int>>+Inner<A.B.Plain+Inner>"},
        {"nested in plain", TypeOf<A::B::Plain::Inner>(), true, false, "A.B.Plain+Inner"},
        {"nested in plain, short", TypeOf<A::B::Plain::Inner>(), false, false, "Inner"},
        {"generic nested in plain", TypeOf<A::B::Plain::Slot<bool>>(), true, false, "A.B.Plain+Slot<bool>"},
        {"vector", TypeOf<std::vector<int>>(), true, false, "int[]"},
        {"two dimensions", TypeOf<int>().MakeArrayType(2), true, false, "int[,]"},
        {"three dimensions", TypeOf<A::B::Widget>().MakeArrayType(3), false, false, "Widget[,,]"},
        {"array of arrays", TypeOf<std::vector<std::vector<int>>>(), true, false, "int[][]"},
        {"two dimensions of vectors", TypeOf<std::vector<int>>().MakeArrayType(2), true, false, "int[,][]"},
        {"vector of generics", TypeOf<std::vector<A::B::Box<std::string>>>(), true, false, "A.B.Box<string>[]"},
        {"generic over an array", TypeOf<A::B::Box<std::vector<A::B::Widget>>>(), true, false, "A.B.Box<A.B.Widget[]>"},
        {"the helper itself", TypeOf<TypeNameHelper>(), true, false, "Foundation.TypeNameHelper"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(c.type, c.fullName, c.includeGenericParameterNames), c.expected)
            << c.what;
    }
}

// Integer types print by width and sign, so uint8_t is byte and int8_t is sbyte, while char16_t is
// char.
TEST(TypeNameHelperTest, BuiltInTypesPrintTheirKeywords) {
    struct KeywordCase {
        const TypeInfo& type;
        const char* keyword;
    };
    const std::vector<KeywordCase> cases = {
        {TypeOf<void>(), "void"},
        {TypeOf<bool>(), "bool"},
        {TypeOf<std::uint8_t>(), "byte"},
        {TypeOf<char16_t>(), "char"},
        {TypeOf<Runtime::Decimal>(), "decimal"},
        {TypeOf<double>(), "double"},
        {TypeOf<float>(), "float"},
        {TypeOf<std::int32_t>(), "int"},
        {TypeOf<std::int64_t>(), "long"},
        {TypeOf<Runtime::Object>(), "object"},
        {TypeOf<std::int8_t>(), "sbyte"},
        {TypeOf<std::int16_t>(), "short"},
        {TypeOf<std::string>(), "string"},
        {TypeOf<std::uint32_t>(), "uint"},
        {TypeOf<std::uint64_t>(), "ulong"},
        {TypeOf<std::uint16_t>(), "ushort"},
    };
    for (const auto& c : cases) {
        // Keywords ignore both options: they have no namespace and no parameters.
        EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(c.type), c.keyword);
        // Short names with parameter names, the opposite of both defaults, must change nothing.
        EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(c.type, false, true), c.keyword);
    }
}

TEST(TypeNameHelperTest, DefaultsAreFullNamesWithoutParameterNames) {
    // The text shows both defaults: A.B. is there because full names are on, and the places are
    // empty because parameter names are off.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(MapDefinition()), "A.B.Map<,>");
    using WidgetMap = A::B::Map<int, A::B::Widget>;
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<WidgetMap>(), "A.B.Map<int, A.B.Widget>");
    // Turning full names off drops the declaring type Outer<int> as well as the namespace.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName<A::B::Outer<int>::Leaf>(false), "Leaf");
}

TEST(TypeNameHelperTest, ObjectFormNamesTheRunTimeTypeAndGivesNoneForNoItem) {
    // Held as Object pointers, so Widget and Holder can be named only from the run-time type.
    const std::shared_ptr<Runtime::Object> widget = std::make_shared<A::B::Widget>();
    const std::shared_ptr<Runtime::Object> holder = std::make_shared<A::B::Holder<std::vector<int>>>();

    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(widget.get()), "A.B.Widget");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(widget.get(), false), "Widget");
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(holder.get()), "A.B.Holder<int[]>");
    // The cast gives the null its pointer type, so the form taking an object is called; it answers
    // nullopt rather than a text or an error.
    EXPECT_EQ(TypeNameHelper::GetTypeDisplayName(static_cast<const Runtime::Object*>(nullptr)), std::nullopt);
}

} // namespace
} // namespace Foundation
