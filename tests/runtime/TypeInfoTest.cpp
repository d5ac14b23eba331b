/*
 * Checks a run-time type registry in which each C++ type has one TypeInfo object. Macros register
 * the fixture types beside their declarations; TypeOf then looks up a C++ type,
 * GenericDefinitionOf an open template, and MakeGenericType and MakeArrayType construct types at
 * run time. All these routes must meet at the same object, so the tests compare addresses as often
 * as values. Identities outlast the call that creates them, so some checks depend on a type not
 * having been reached earlier in the process.
 */
#include "runtime/TypeInfo.h"

#include "runtime/Errors.h"
#include "runtime/Object.h"
#include "tests/runtime/NestedGenericTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

// The types these tests name live in A::B and are registered under the namespace "A.B".
namespace A::B {

class IGrinder {
public:
    virtual ~IGrinder() = default;
    virtual void Grind() = 0;
};
// The Interface option is what makes IsInterface true. Being abstract in C++ isn't enough: Shape
// below has a pure virtual method too, but is registered without the option and must report only
// IsAbstract.
BRINDLE_TYPE(IGrinder, "A.B", "IGrinder", Interface);

class IMachine : public IGrinder {};
// Bases lists the direct bases only. IGrinder is named here, and types further down reach it
// through IMachine without listing it again.
BRINDLE_TYPE(IMachine, "A.B", "IMachine", Interface, Bases<IGrinder>);

class IDisposable {
public:
    virtual ~IDisposable() = default;
};
BRINDLE_TYPE(IDisposable, "A.B", "IDisposable", Interface);

class Machine : public IMachine {
public:
    void Grind() override {}
};
BRINDLE_TYPE(Machine, "A.B", "Machine", Bases<IMachine>);

// Combines one class base with one interface, the most the registry allows on the class side. Its
// interface list must therefore merge what it names itself with what Machine brings along.
class GrindingController : public Machine, public IDisposable {};
BRINDLE_TYPE(GrindingController, "A.B", "GrindingController", Bases<Machine, IDisposable>);

class Outer {
public:
    class Inner {
    public:
        struct Deepest {};
    };
    template <class T> class Slot {};
};
BRINDLE_TYPE(Outer, "A.B", "Outer");
// A nested registration names the declaring type instead of a namespace. The namespace "A.B" is
// still reported for Inner, and for Deepest two levels down, so it has to be taken from the
// declaring chain.
BRINDLE_NESTED_TYPE(Outer::Inner, Outer, "Inner");
BRINDLE_NESTED_TYPE(Outer::Inner::Deepest, Outer::Inner, "Deepest", ValueType);
BRINDLE_NESTED_GENERIC_TYPE(Outer::Slot, Outer, "Slot`1", Parameters("T"));

template <class T> class Box {};
// The number after the backtick must equal the number of names in Parameters; WrongArity below
// breaks this rule on purpose.
BRINDLE_GENERIC_TYPE(Box, "A.B", "Box`1", Parameters("T"));

template <class TKey, class TValue> class Map {};
BRINDLE_GENERIC_TYPE(Map, "A.B", "Map`2", Parameters("TKey", "TValue"));

template <class T> class IReadOnlyList {
public:
    virtual ~IReadOnlyList() = default;
    virtual int Count() const = 0;
};
BRINDLE_GENERIC_TYPE(IReadOnlyList, "A.B", "IReadOnlyList`1", Parameters("T"), Interface);

// C++ can't deduce T from GenericOuter<T>::Inner<U>, so a partial specialization outside the class
// could not match the nested types. Their registrations therefore stand inside the class bodies,
// where T is known. Inner adds a parameter of its own, while Plain is generic only through the
// class around it.
template <class T> class GenericOuter {
public:
    template <class U> class Inner {
    public:
        BRINDLE_NESTED_IN_GENERIC(Inner, GenericOuter, "Inner`1", Parameters("U"))
    };
    class Plain {
    public:
        BRINDLE_NESTED_IN_GENERIC(Plain, GenericOuter, "Plain")
    };
};
BRINDLE_GENERIC_TYPE(GenericOuter, "A.B", "GenericOuter`1", Parameters("T"));

// A single-instance base over the class that derives from it.
template <class T> class Singleton : public Machine {};
BRINDLE_GENERIC_TYPE(Singleton, "A.B", "Singleton`1", Parameters("T"), Bases<Machine>);

// Describing Director needs its base, and that base has Director as its argument, so the lookup
// comes back to a type whose description is still being built. It must neither recurse forever nor
// create a second Director.
class Director : public Singleton<Director> {};
BRINDLE_TYPE(Director, "A.B", "Director", Bases<Singleton<Director>>);

struct Point {
    int x = 0;
};
// ValueType has to be stated for a struct, since C++ makes no such distinction between struct and
// class. It also leaves the type without a base, where a registered class would get Object.
BRINDLE_TYPE(Point, "A.B", "Point", ValueType);

enum class Zone { Red, Green };
// No option is given here: that the type is an enum, and so a value type, is read from the C++
// type itself.
BRINDLE_TYPE(Zone, "A.B", "Zone");

class Shape {
public:
    virtual ~Shape() = default;
    virtual double Area() const = 0;
};
BRINDLE_TYPE(Shape, "A.B", "Shape");

class Base1 {};
class Base2 {};
// Valid C++, but neither base is registered as an interface, so the registry can't choose a single
// BaseType. The registration compiles, and the error appears only when TypeOf is called.
class TwoClassBases : public Base1, public Base2 {};
BRINDLE_TYPE(Base1, "A.B", "Base1");
BRINDLE_TYPE(Base2, "A.B", "Base2");
BRINDLE_TYPE(TwoClassBases, "A.B", "TwoClassBases", Bases<Base1, Base2>);

template <class T> class WrongArity {};
// The name announces two parameters and the list holds one. As with TwoClassBases, this fails at
// lookup and not at compile time, so the other tests in this program can still run.
BRINDLE_GENERIC_TYPE(WrongArity, "A.B", "WrongArity`2", Parameters("T"));

} // namespace A::B

namespace Elsewhere {
// These two types have no registration on purpose; they exercise the fallback that works from the
// C++ type alone.
struct Unregistered {};
enum class UnregisteredEnum { One };
} // namespace Elsewhere

namespace Runtime {
namespace {

using namespace A::B;

// Keeps the order of the input, so comparing the result also checks the order in which interfaces
// or parameters are listed. The pointers must not be null.
std::vector<std::string> NamesOf(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* type : types) {
        names.push_back(type->Name());
    }
    return names;
}

TEST(TypeInfoTest, NamespacedTypeCarriesItsIdentityData) {
    const TypeInfo& type = TypeOf<GrindingController>();
    EXPECT_EQ(type.Namespace(), "A.B");
    EXPECT_EQ(type.Name(), "GrindingController");
    EXPECT_EQ(type.FullName(), "A.B.GrindingController");
    EXPECT_EQ(type.DeclaringType(), nullptr);
    EXPECT_FALSE(type.IsNested());
    EXPECT_FALSE(type.IsGenericType());
    EXPECT_FALSE(type.IsArray());
    EXPECT_FALSE(type.IsBuiltIn());
    EXPECT_FALSE(type.IsInterface());
    EXPECT_FALSE(type.IsAbstract());
    EXPECT_FALSE(type.IsValueType());
    EXPECT_TRUE(type.GenericArguments().empty());
    EXPECT_EQ(type.BaseType(), &TypeOf<Machine>());
    EXPECT_EQ(TypeOf<Machine>().BaseType(), &TypeOf<Object>());
    // The type's own interface comes first, then those of its base class, with IMachine ahead of
    // the IGrinder it derives from. The extra parentheses around the vector keep the commas in its
    // braces from splitting the macro's arguments.
    EXPECT_EQ(NamesOf(type.Interfaces()), (std::vector<std::string>{"IDisposable", "IMachine", "IGrinder"}));
    // Must be an ASSERT, because the next line dereferences the optional and an EXPECT would carry
    // on into it.
    ASSERT_TRUE(type.CppType().has_value());
    EXPECT_EQ(*type.CppType(), std::type_index(typeid(GrindingController)));
    // Questions that make no sense for a plain type are answered with an exception, whereas
    // DeclaringType above answers with null.
    EXPECT_THROW((void)type.GenericTypeDefinition(), InvalidOperationError);
    EXPECT_THROW((void)type.GenericParameterPosition(), InvalidOperationError);

    // One identity per type, whatever the spelling.
    EXPECT_EQ(&TypeOf<const GrindingController&>(), &type);
    EXPECT_TRUE(type == TypeOf<GrindingController>());
    EXPECT_FALSE(type == TypeOf<Machine>());
    // Three pointers go in but two name the same object, so two keys remain. This is what allows
    // plain pointers to serve as keys.
    std::unordered_set<const TypeInfo*> keys = {&type, &TypeOf<GrindingController>(), &TypeOf<Machine>()};
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(std::hash<TypeInfo>{}(type), std::hash<TypeInfo>{}(TypeOf<GrindingController>()));
}

TEST(TypeInfoTest, FlagsComeFromOptionsAndCppTraits) {
    EXPECT_TRUE(TypeOf<IGrinder>().IsInterface());
    EXPECT_TRUE(TypeOf<IGrinder>().IsAbstract());
    // An interface has no base, not even Object, although an Object variable accepts one; see the
    // IsAssignableFrom table.
    EXPECT_EQ(TypeOf<IGrinder>().BaseType(), nullptr);
    EXPECT_EQ(NamesOf(TypeOf<IMachine>().Interfaces()), (std::vector<std::string>{"IGrinder"}));

    EXPECT_TRUE(TypeOf<Shape>().IsAbstract()); // from std::is_abstract
    EXPECT_FALSE(TypeOf<Shape>().IsInterface());

    EXPECT_TRUE(TypeOf<Point>().IsValueType());
    EXPECT_EQ(TypeOf<Point>().BaseType(), nullptr);

    EXPECT_TRUE(TypeOf<Zone>().IsEnum());
    EXPECT_TRUE(TypeOf<Zone>().IsValueType());
    EXPECT_EQ(TypeOf<Zone>().FullName(), "A.B.Zone");
}

TEST(TypeInfoTest, NestedTypesNameTheirDeclaringType) {
    const TypeInfo& inner = TypeOf<Outer::Inner>();
    EXPECT_EQ(inner.Name(), "Inner");
    EXPECT_EQ(inner.Namespace(), "A.B");
    EXPECT_EQ(inner.DeclaringType(), &TypeOf<Outer>());
    EXPECT_TRUE(inner.IsNested());
    // A plus sign joins a nested type to its declaring type, while a dot separates the namespace.
    // Each further level adds one more plus sign, as in Outer+Inner+Deepest.
    EXPECT_EQ(inner.FullName(), "A.B.Outer+Inner");

    const TypeInfo& deepest = TypeOf<Outer::Inner::Deepest>();
    EXPECT_EQ(deepest.DeclaringType(), &inner);
    EXPECT_EQ(deepest.Namespace(), "A.B");
    EXPECT_EQ(deepest.FullName(), "A.B.Outer+Inner+Deepest");
    EXPECT_TRUE(deepest.IsValueType());

    // A generic type nested in a non-generic one has only its own arguments.
    const TypeInfo& slot = TypeOf<Outer::Slot<int>>();
    EXPECT_EQ(slot.Name(), "Slot`1");
    EXPECT_EQ(slot.DeclaringType(), &TypeOf<Outer>());
    EXPECT_EQ(slot.GenericArguments(), (std::vector<const TypeInfo*>{&TypeOf<int>()}));
    EXPECT_EQ(&slot.GenericTypeDefinition(), &GenericDefinitionOf<Outer::Slot>());
}

TEST(TypeInfoTest, ConstructedGenericTypesKnowTheirDefinitionAndArguments) {
    const TypeInfo& box = TypeOf<Box<int>>();
    EXPECT_TRUE(box.IsGenericType());
    EXPECT_TRUE(box.IsConstructedGenericType());
    EXPECT_FALSE(box.IsGenericTypeDefinition());
    EXPECT_EQ(box.Name(), "Box`1");
    EXPECT_EQ(box.Namespace(), "A.B");
    EXPECT_EQ(&box.GenericTypeDefinition(), &GenericDefinitionOf<Box>());
    EXPECT_EQ(box.GenericArguments(), (std::vector<const TypeInfo*>{&TypeOf<int>()}));
    EXPECT_EQ(*box.CppType(), std::type_index(typeid(Box<int>)));
    EXPECT_NE(&box, &TypeOf<Box<bool>>());

    // Over another generic type: the argument is that type's own unique identity.
    const TypeInfo& map = TypeOf<Map<std::string, Box<int>>>();
    EXPECT_EQ(map.Name(), "Map`2");
    // The address of box, obtained on its own above, must turn up inside the argument list. A
    // lookup that built a fresh Box<int> for this map would fail here even if every name matched.
    EXPECT_EQ(map.GenericArguments(), (std::vector<const TypeInfo*>{&TypeOf<std::string>(), &box}));
    EXPECT_EQ(&map.GenericTypeDefinition(), &GenericDefinitionOf<Map>());
    // Map is registered without Bases, so as a class it falls back to Object, just as Machine does
    // with only an interface listed.
    EXPECT_EQ(map.BaseType(), &TypeOf<Object>());

    // Flags of the definition hold for every construction.
    EXPECT_TRUE(TypeOf<IReadOnlyList<int>>().IsInterface());
    EXPECT_TRUE(GenericDefinitionOf<IReadOnlyList>().IsInterface());
}

TEST(TypeInfoTest, OpenDefinitionHasNamedParameters) {
    const TypeInfo& map = GenericDefinitionOf<Map>();
    EXPECT_TRUE(map.IsGenericType());
    EXPECT_TRUE(map.IsGenericTypeDefinition());
    EXPECT_FALSE(map.IsConstructedGenericType());
    // An open definition is its own definition, so code can call GenericTypeDefinition on any
    // generic type without checking first which kind it has.
    EXPECT_EQ(&map.GenericTypeDefinition(), &map);
    EXPECT_EQ(map.FullName(), "A.B.Map`2");
    // An uninstantiated template isn't a C++ type and has no typeid, so the optional stays empty
    // here and for the parameters below.
    EXPECT_FALSE(map.CppType().has_value());
    ASSERT_EQ(map.GenericArguments().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Parameters are TypeInfo objects too, placeholders that fill the argument list of the
        // open definition. They belong to that definition through DeclaringType and know their
        // index, but aren't generic types themselves.
        const TypeInfo& parameter = *map.GenericArguments()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(parameter.IsGenericParameter());
        EXPECT_FALSE(parameter.IsGenericType());
        EXPECT_EQ(parameter.GenericParameterPosition(), i);
        EXPECT_EQ(parameter.DeclaringType(), &map);
        EXPECT_FALSE(parameter.CppType().has_value());
    }
    EXPECT_EQ(NamesOf(map.GenericArguments()), (std::vector<std::string>{"TKey", "TValue"}));
}

TEST(TypeInfoTest, MakeGenericTypeMeetsTypeOfAtOneIdentity) {
    const TypeInfo& map = GenericDefinitionOf<Map>();
    // Made at run time first: no C++ type yet; C++ naming the same type later completes it.
    const TypeInfo& made = map.MakeGenericType({&TypeOf<bool>(), &TypeOf<double>()});
    // Holds only while nothing in the process has called TypeOf<Map<bool, double>>() yet, so this
    // pair of arguments should not be used in other tests. The object is completed in place later:
    // its address stays the same and only CppType changes.
    EXPECT_FALSE(made.CppType().has_value());
    EXPECT_EQ((&TypeOf<Map<bool, double>>()), &made);
    EXPECT_EQ(*made.CppType(), std::type_index(typeid(Map<bool, double>)));
    // And the other way round.
    const TypeInfo& madeLater = map.MakeGenericType({&TypeOf<std::string>(), &TypeOf<Box<int>>()});
    EXPECT_EQ((&TypeOf<Map<std::string, Box<int>>>()), &madeLater);

    // Only an open definition can be constructed. Box<int> already has its argument, so even a
    // matching argument list is refused; on an open definition a wrong count is a different error.
    EXPECT_THROW((void)TypeOf<Box<int>>().MakeGenericType({&TypeOf<int>()}), InvalidOperationError);
    EXPECT_THROW((void)map.MakeGenericType({&TypeOf<int>()}), ArgumentError);
    try {
        (void)map.MakeGenericType({&TypeOf<int>(), nullptr});
        FAIL() << "a null argument was accepted";
    } catch (const ArgumentNullError& e) {
        // A null entry is reported under the name of the whole list, not under its index.
        EXPECT_EQ(e.ParamName(), "typeArguments");
    }
}

TEST(TypeInfoTest, TypeNestedInGenericListsTheDeclaringArgumentsFirst) {
    const TypeInfo& inner = TypeOf<GenericOuter<int>::Inner<std::string>>();
    EXPECT_EQ(inner.Name(), "Inner`1");
    EXPECT_EQ(inner.Namespace(), "A.B");
    EXPECT_TRUE(inner.IsConstructedGenericType());
    EXPECT_EQ(inner.GenericArguments(), (std::vector<const TypeInfo*>{&TypeOf<int>(), &TypeOf<std::string>()}));
    // The declaring type of a constructed nested type is the open definition.
    EXPECT_EQ(inner.DeclaringType(), &GenericDefinitionOf<GenericOuter>());
    // Full names never show arguments, so each construction of Inner shares this text. Names alone
    // therefore can't tell constructed types apart; the identity or GenericArguments can.
    EXPECT_EQ(inner.FullName(), "A.B.GenericOuter`1+Inner`1");

    const TypeInfo& definition = inner.GenericTypeDefinition();
    EXPECT_TRUE(definition.IsGenericTypeDefinition());
    EXPECT_EQ(NamesOf(definition.GenericArguments()), (std::vector<std::string>{"T", "U"}));
    EXPECT_EQ((&TypeOf<GenericOuter<bool>::Inner<char16_t>>().GenericTypeDefinition()), &definition);
    // The definition takes one flat list that starts with the declaring type's arguments: int goes
    // to T of GenericOuter and std::string to U of Inner. Passing Inner's own argument alone would
    // be the wrong count.
    EXPECT_EQ(&definition.MakeGenericType({&TypeOf<int>(), &TypeOf<std::string>()}), &inner);

    // A class without parameters of its own is still generic through its declaring type.
    const TypeInfo& plain = TypeOf<GenericOuter<int>::Plain>();
    EXPECT_EQ(plain.Name(), "Plain");
    EXPECT_TRUE(plain.IsGenericType());
    EXPECT_EQ(plain.GenericArguments(), (std::vector<const TypeInfo*>{&TypeOf<int>()}));
    EXPECT_EQ(NamesOf(plain.GenericTypeDefinition().GenericArguments()), (std::vector<std::string>{"T"}));
}

// One row describes a constructed nested type and what its open definition must look like. The
// type is held by reference because the test compares its address; a copy would be a different
// object.
struct NestingCase {
    const char* what;
    const TypeInfo& type;
    std::string fullName;
    // The constructed type's arguments, declaring types' first, outermost first.
    std::vector<const TypeInfo*> arguments;
    // The definition's parameter names, in the same order.
    std::vector<std::string> parameters;
    // The full name of the declaring type (an open definition).
    std::string declaring;
};

// Two binds int to T, bool to K and std::string to V. Two::Core<double> therefore lists int, bool,
// std::string, double for T, K, V, C, although Core itself declares one parameter. In the last row
// the arguments are nested generics; they count as one entry each and aren't flattened into the
// list.
TEST(TypeInfoTest, TypesNestedInGenericTypesAtAnyDepthCollectEveryDeclaringArgument) {
    using Nesting::Tier;
    using Two = Tier<int>::Mid<bool, std::string>;
    const TypeInfo& integer = TypeOf<int>();
    const TypeInfo& boolean = TypeOf<bool>();
    const TypeInfo& text = TypeOf<std::string>();
    const TypeInfo& real = TypeOf<double>();
    const TypeInfo& character = TypeOf<char16_t>();
    const std::vector<NestingCase> cases = {
        {"one level", TypeOf<Two>(), "N.S.Tier`1+Mid`2", {&integer, &boolean, &text}, {"T", "K", "V"}, "N.S.Tier`1"},
        {"two levels",
         TypeOf<Two::Core<double>>(),
         "N.S.Tier`1+Mid`2+Core`1",
         {&integer, &boolean, &text, &real},
         {"T", "K", "V", "C"},
         "N.S.Tier`1+Mid`2"},
        {"three levels",
         TypeOf<Two::Core<double>::Leaf<char16_t>>(),
         "N.S.Tier`1+Mid`2+Core`1+Leaf`1",
         {&integer, &boolean, &text, &real, &character},
         {"T", "K", "V", "C", "L"},
         "N.S.Tier`1+Mid`2+Core`1"},
        {"nothing of its own, two levels",
         TypeOf<Two::Flat>(),
         "N.S.Tier`1+Mid`2+Flat",
         {&integer, &boolean, &text},
         {"T", "K", "V"},
         "N.S.Tier`1+Mid`2"},
        {"generic inside non-generic inside generic",
         TypeOf<Tier<int>::Plain::Core<double>>(),
         "N.S.Tier`1+Plain+Core`1",
         {&integer, &real},
         {"T", "C"},
         "N.S.Tier`1+Plain"},
        {"generic arguments that are nested generics themselves",
         TypeOf<Tier<Two::Flat>::Mid<int, Tier<bool>::Plain>::Core<Two>>(),
         "N.S.Tier`1+Mid`2+Core`1",
         {&TypeOf<Two::Flat>(), &integer, &TypeOf<Tier<bool>::Plain>(), &TypeOf<Two>()},
         {"T", "K", "V", "C"},
         "N.S.Tier`1+Mid`2"},
    };
    for (const NestingCase& c : cases) {
        // Adds the row's description to any failure below, since the same expectations run for
        // every row.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.type.Namespace(), "N.S");
        EXPECT_EQ(c.type.FullName(), c.fullName);
        EXPECT_TRUE(c.type.IsConstructedGenericType());
        EXPECT_EQ(c.type.GenericArguments(), c.arguments);
        ASSERT_NE(c.type.DeclaringType(), nullptr);
        EXPECT_EQ(c.type.DeclaringType()->FullName(), c.declaring);
        EXPECT_TRUE(c.type.DeclaringType()->IsGenericTypeDefinition());

        // The open definition: parameters in the same order, its declaring type the open one around it, and
        // constructing it over the arguments meets the C++ type's identity.
        const TypeInfo& definition = c.type.GenericTypeDefinition();
        EXPECT_TRUE(definition.IsGenericTypeDefinition());
        // The same text is expected as for the constructed type, because arguments don't take part
        // in the full name.
        EXPECT_EQ(definition.FullName(), c.fullName);
        EXPECT_EQ(NamesOf(definition.GenericArguments()), c.parameters);
        EXPECT_EQ(definition.DeclaringType(), c.type.DeclaringType());
        for (std::size_t i = 0; i < definition.GenericArguments().size(); ++i) {
            // Positions run through the whole flat list and don't restart at each level: in
            // Tier`1+Mid`2+Core`1 the parameter C has position 3, not 0.
            EXPECT_EQ(definition.GenericArguments()[i]->GenericParameterPosition(), static_cast<int>(i));
        }
        EXPECT_EQ(&definition.MakeGenericType(c.arguments), &c.type);
    }

    // Every construction at one depth shares one definition, and the declaring definitions chain outward.
    const TypeInfo& core = TypeOf<Two::Core<double>>().GenericTypeDefinition();
    EXPECT_EQ((&TypeOf<Tier<bool>::Mid<int, int>::Core<char16_t>>().GenericTypeDefinition()), &core);
    EXPECT_EQ(core.DeclaringType(), &TypeOf<Two>().GenericTypeDefinition());
    EXPECT_EQ(core.DeclaringType()->DeclaringType(), &GenericDefinitionOf<Tier>());
    // Both are called Core and have one parameter of their own, but they are declared in different
    // classes, Plain and Mid, so their definitions must stay apart.
    EXPECT_NE((&TypeOf<Tier<int>::Plain::Core<double>>().GenericTypeDefinition()), &core);
}

TEST(TypeInfoTest, ArraysOfEveryRankAndArraysOfArrays) {
    const TypeInfo& integer = TypeOf<int>();
    const TypeInfo& vector = TypeOf<std::vector<int>>();
    EXPECT_TRUE(vector.IsArray());
    EXPECT_EQ(vector.ArrayRank(), 1);
    EXPECT_EQ(vector.ElementType(), &integer);
    // The vector's C++ type and the array made at run time are one identity; a std::vector is
    // treated as an array of rank 1 and not as a generic type.
    EXPECT_EQ(&integer.MakeArrayType(), &vector);
    EXPECT_EQ(vector.Name(), "Int32[]");
    EXPECT_EQ(vector.Namespace(), "System");
    EXPECT_EQ(vector.FullName(), "System.Int32[]");
    EXPECT_EQ(*vector.CppType(), std::type_index(typeid(std::vector<int>)));
    EXPECT_FALSE(vector.IsGenericType());

    // No C++ type is mapped to rank 2, so CppType stays empty. A repeated request must still find
    // the same object, which means that arrays made at run time are remembered by element type and
    // rank.
    const TypeInfo& square = integer.MakeArrayType(2);
    EXPECT_NE(&square, &vector);
    EXPECT_EQ(&integer.MakeArrayType(2), &square);
    EXPECT_EQ(square.ArrayRank(), 2);
    EXPECT_EQ(square.Name(), "Int32[,]");
    EXPECT_FALSE(square.CppType().has_value());

    const TypeInfo& jagged = TypeOf<std::vector<std::vector<int>>>();
    EXPECT_EQ(jagged.ArrayRank(), 1);
    EXPECT_EQ(jagged.ElementType(), &vector);
    EXPECT_EQ(&vector.MakeArrayType(), &jagged);
    // Each pair of brackets is one array around the previous one, while a comma inside a pair adds
    // a dimension: Int32[][] is an array of arrays and Int32[,] is a single array of rank 2.
    EXPECT_EQ(jagged.Name(), "Int32[][]");

    EXPECT_EQ(integer.ArrayRank(), 0);
    EXPECT_EQ(integer.ElementType(), nullptr);
    // Valid ranks run from 1 to 32. The list takes the values just outside both ends and a
    // negative one, and the line after the loop checks that 32 itself is accepted.
    for (int rank : {0, -1, 33}) {
        try {
            (void)integer.MakeArrayType(rank);
            FAIL() << "rank " << rank << " accepted";
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "rank");
        }
    }
    EXPECT_EQ(integer.MakeArrayType(32).ArrayRank(), 32);
}

TEST(TypeInfoTest, BuiltInTypesHaveTheirKeywordsAndSystemNames) {
    struct Row {
        const TypeInfo& type;
        std::string_view keyword;
        std::string name;
        bool valueType;
    };
    // The order matters, because row i is compared with entry i of the built-in table. It is void
    // first and then alphabetical by keyword, so a new built-in type has to be inserted at the
    // same place in both.
    const std::vector<Row> rows = {
        {TypeOf<void>(), "void", "Void", true},
        {TypeOf<bool>(), "bool", "Boolean", true},
        {TypeOf<std::uint8_t>(), "byte", "Byte", true},
        {TypeOf<char16_t>(), "char", "Char", true},
        {TypeOf<Decimal>(), "decimal", "Decimal", true},
        {TypeOf<double>(), "double", "Double", true},
        {TypeOf<float>(), "float", "Single", true},
        {TypeOf<std::int32_t>(), "int", "Int32", true},
        {TypeOf<std::int64_t>(), "long", "Int64", true},
        {TypeOf<Object>(), "object", "Object", false},
        {TypeOf<std::int8_t>(), "sbyte", "SByte", true},
        {TypeOf<std::int16_t>(), "short", "Int16", true},
        {TypeOf<std::string>(), "string", "String", false},
        {TypeOf<std::uint32_t>(), "uint", "UInt32", true},
        {TypeOf<std::uint64_t>(), "ulong", "UInt64", true},
        {TypeOf<std::uint16_t>(), "ushort", "UInt16", true},
    };
    const auto& table = TypeInfo::BuiltInTypes();
    // Stops the test on a mismatch, since the loop indexes the table by the number of rows and
    // could otherwise run past its end.
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(std::string(row.keyword));
        EXPECT_EQ(table[i], &row.type);
        EXPECT_TRUE(row.type.IsBuiltIn());
        EXPECT_EQ(row.type.Keyword(), row.keyword);
        EXPECT_EQ(row.type.Namespace(), "System");
        EXPECT_EQ(row.type.Name(), row.name);
        EXPECT_EQ(row.type.IsValueType(), row.valueType);
        EXPECT_FALSE(row.type.IsAbstract());
    }
    EXPECT_EQ(TypeOf<Object>().BaseType(), nullptr);
    EXPECT_EQ(TypeOf<std::string>().BaseType(), &TypeOf<Object>());
    // Value types report no base, and neither does Object, where the class chain ends. A null
    // BaseType therefore doesn't mean that a type is the root.
    EXPECT_EQ(TypeOf<int>().BaseType(), nullptr);
    EXPECT_EQ(TypeOf<Machine>().Keyword(), "");
}

TEST(TypeInfoTest, IsAssignableFromFollowsBasesAndInterfaces) {
    struct Case {
        const TypeInfo& target;
        const TypeInfo& source;
        bool assignable;
    };
    // The first type receives and the second is assigned. Object accepts interfaces and value
    // types although their base chains never reach it, so it can't be found by walking BaseType
    // alone. The last row shows that C++ numeric conversions don't count: int does not accept a
    // 64-bit value or the other way round by mere convertibility.
    const std::vector<Case> cases = {
        {TypeOf<Machine>(), TypeOf<Machine>(), true},
        {TypeOf<Machine>(), TypeOf<GrindingController>(), true},
        {TypeOf<GrindingController>(), TypeOf<Machine>(), false},
        {TypeOf<IGrinder>(), TypeOf<GrindingController>(), true}, // through the base's interface's interface
        {TypeOf<IDisposable>(), TypeOf<GrindingController>(), true},
        {TypeOf<IDisposable>(), TypeOf<Machine>(), false},
        {TypeOf<IGrinder>(), TypeOf<IMachine>(), true},
        {TypeOf<IMachine>(), TypeOf<IGrinder>(), false},
        {TypeOf<Object>(), TypeOf<GrindingController>(), true},
        {TypeOf<Object>(), TypeOf<IGrinder>(), true},
        {TypeOf<Object>(), TypeOf<int>(), true},
        {TypeOf<Object>(), TypeOf<std::vector<int>>(), true},
        {TypeOf<Machine>(), TypeOf<Object>(), false},
        {TypeOf<Machine>(), TypeOf<Director>(), true}, // through a generic base over the class itself
        {TypeOf<Singleton<Director>>(), TypeOf<Director>(), true},
        {TypeOf<IGrinder>(), TypeOf<Director>(), true},
        {TypeOf<int>(), TypeOf<std::int64_t>(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.target.IsAssignableFrom(c.source), c.assignable)
            << c.target.FullName() << " from " << c.source.FullName();
    }
}

TEST(TypeInfoTest, ClassDerivingFromGenericBaseOverItselfIsComplete) {
    const TypeInfo& director = TypeOf<Director>();
    const TypeInfo& base = *director.BaseType();
    EXPECT_EQ(&base, &TypeOf<Singleton<Director>>());
    // Closes the circle: the argument of the base is the very object the test started from, not a
    // partial copy made while the cycle was being resolved.
    EXPECT_EQ(base.GenericArguments(), (std::vector<const TypeInfo*>{&director}));
    EXPECT_EQ(base.BaseType(), &TypeOf<Machine>());
    EXPECT_EQ(director.Name(), "Director");
    EXPECT_EQ(NamesOf(director.Interfaces()), (std::vector<std::string>{"IMachine", "IGrinder"}));
}

TEST(TypeInfoTest, UnregisteredTypesFallBackToTheirCppName) {
    const TypeInfo& type = TypeOf<Elsewhere::Unregistered>();
    EXPECT_EQ(type.Name(), "Elsewhere::Unregistered");
    // The C++ scope stays inside the name, colons included, and isn't split off as a namespace. No
    // base is reported either, not even Object, since nothing was registered that would say what
    // kind of type this is.
    EXPECT_EQ(type.Namespace(), "");
    EXPECT_EQ(type.FullName(), "Elsewhere::Unregistered");
    EXPECT_EQ(type.BaseType(), nullptr);
    EXPECT_FALSE(type.IsBuiltIn());
    EXPECT_EQ(&TypeOf<Elsewhere::Unregistered>(), &type);
    EXPECT_EQ(*type.CppType(), std::type_index(typeid(Elsewhere::Unregistered)));

    EXPECT_TRUE(TypeOf<Elsewhere::UnregisteredEnum>().IsEnum());
    EXPECT_TRUE(TypeOf<long long>().IsValueType());
    // long long is a separate C++ type even where it has the same width as std::int64_t. This
    // expectation needs a platform whose std::int64_t is a plain long, as on 64-bit Linux; there
    // it isn't registered and keeps its C++ name.
    EXPECT_EQ(TypeOf<long long>().Name(), "long long");
    // An unregistered argument still makes a registered generic type.
    EXPECT_EQ(TypeOf<Box<Elsewhere::Unregistered>>().GenericArguments()[0], &type);
}

TEST(TypeInfoTest, BadRegistrationsFailEveryTimeTheyAreUsed) {
    // The second round matters: a failed first lookup must not leave a half-built entry behind
    // that a later call would return as if it were valid.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW((void)TypeOf<TwoClassBases>(), InvalidOperationError);
        EXPECT_THROW((void)GenericDefinitionOf<WrongArity>(), InvalidOperationError);
    }
    // The loop has already shown that this throws, so this part only checks the message, which
    // must name the offending type in full.
    try {
        (void)TypeOf<TwoClassBases>();
    } catch (const InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Type A.B.TwoClassBases: at most one base may be a class; the others must be interfaces");
    }
}

} // namespace
} // namespace Runtime

// Types first reached by several threads at once.
namespace A::B {
// Pool and Racer repeat the shape of Singleton and Director but are kept for the threaded test. If
// another test used them first, the threads would find a finished type and no longer race to build
// it.
template <class T> class Pool : public Machine {};
BRINDLE_GENERIC_TYPE(Pool, "A.B", "Pool`1", Parameters("T"), Bases<Machine>);
class Racer : public Pool<Racer> {};
BRINDLE_TYPE(Racer, "A.B", "Racer", Bases<Pool<Racer>>);
} // namespace A::B

namespace Runtime {
namespace {

TEST(TypeInfoThreadedTest, FirstUseFromManyThreadsYieldsOneCompleteIdentity) {
    constexpr int threadCount = 8;
    // The vectors are sized before any thread starts and each thread writes only to its own index.
    // That needs no lock; growing them while threads run would move the elements under the
    // writers.
    std::vector<const TypeInfo*> seen(threadCount);
    std::vector<std::string> names(threadCount);
    std::vector<const TypeInfo*> arrays(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        // The index is captured by value because the loop goes on changing i while earlier threads
        // run. The vectors are captured by reference, which is sound because the threads are
        // joined before the vectors go out of scope.
        threads.emplace_back([&, i] {
            const TypeInfo& racer = TypeOf<A::B::Racer>();
            seen[static_cast<std::size_t>(i)] = &racer;
            // Everything reachable from a published type is complete.
            const TypeInfo& base = *racer.BaseType();
            // Walks from the class to its generic base and back to the class through the argument.
            // A thread that saw Racer before its base was filled in would fail on this path.
            names[static_cast<std::size_t>(i)] =
                racer.Name() + "<" + base.Name() + "<" + base.GenericArguments()[0]->Name() + ">";
            // Constructing the array is a second race, on a type made at run time with no C++
            // counterpart.
            arrays[static_cast<std::size_t>(i)] = &racer.MakeArrayType(3);
        });
    }
    // Joining makes the results of the threads visible here, so the vectors must not be read
    // before this loop ends.
    for (auto& thread : threads) {
        thread.join();
    }
    for (int i = 0; i < threadCount; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], &TypeOf<A::B::Racer>());
        EXPECT_EQ(names[static_cast<std::size_t>(i)], "Racer<Pool`1<Racer>");
        EXPECT_EQ(arrays[static_cast<std::size_t>(i)], &TypeOf<A::B::Racer>().MakeArrayType(3));
    }
}

} // namespace
} // namespace Runtime
