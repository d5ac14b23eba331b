/*
 * Checks what makes two delegates equal, what a call reaches, what copies share and which null
 * inputs are refused. Small types with plain, const, virtual and second-base members supply the
 * functions to bind. Their results differ by a factor or an offset, so a call that lands on the
 * wrong function or object gives a wrong number. The identity test walks a table of delegate
 * pairs. The other tests build delegates directly and call them or catch the error they raise.
 */
#include "runtime/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Runtime {
namespace {

struct Base {
    virtual ~Base() = default;
    // The base answer is x and the override's is x * 10, so the result shows which of the two ran.
    virtual int Describe(int x) { return x; }
    int Plain(int x) const { return x + 1000; }
};

struct Listener : Base {
    // Describe(3) gives 30 here and would give 3 in Base.
    int Describe(int x) override { return x * 10; }
    int Twice(int x) { return x * 2; }
    int Thrice(int x) { return x * 3; }
    // Reads a field, so the result also proves which object the call was bound to.
    int Peek(int x) const { return x + seen; }
    int seen = 0;
};

// A second base, so that a pointer to it has another address than a pointer to the whole object.
struct Tagged {
    virtual ~Tagged() = default;
    int Tag(int x) const { return x + tag; }
    int tag = 50;
};

// Listener comes first in the base list and Tagged second, so Describe, Plain and Twice arrive
// through one base and Tag through the other. The bases share no ordinary member name, which keeps
// lookups on a Both unambiguous.
struct Both : Listener, Tagged {};

int FreeSquare(int x) {
    return x * x;
}
int FreeNegate(int x) {
    return -x;
}

using IntDelegate = Delegate<int(int)>;

// One pair of delegates and the expected answer of comparing them; the name is printed when a
// check fails.
struct IdentityCase {
    std::string name;
    IntDelegate a;
    IntDelegate b;
    bool equal;
};

TEST(DelegateTest, IdentityIsTargetAndFunctionOrTheTokenOfALambda) {
    Listener x;
    Listener y;
    const Listener& constX = x;
    Both both;
    // The implicit conversion moves the pointer to the Tagged part inside both, so its numeric
    // address differs from &both although the object is the same.
    Tagged* bothAsTagged = &both;
    const IntDelegate lambda = [](int v) { return v; };
    const IntDelegate lambdaCopy = lambda; // NOLINT(performance-unnecessary-copy-initialization)
    // Kept in a variable so that two delegates can be built from the very same closure object.
    // They still compare unequal, because each construction from a lambda makes an identity of its
    // own.
    auto sameCode = [](int v) { return v; };

    // Building the vector from a braced list copies each case, so the rows that expect equality
    // also require that identity survives copying. The x, y and both objects must outlive the
    // table, since the delegates are bound to their addresses.
    const std::vector<IdentityCase> cases = {
        {"same target, same member", IntDelegate(&x, &Listener::Twice), IntDelegate(&x, &Listener::Twice), true},
        {"other target, same member", IntDelegate(&x, &Listener::Twice), IntDelegate(&y, &Listener::Twice), false},
        {"same target, other member", IntDelegate(&x, &Listener::Twice), IntDelegate(&x, &Listener::Thrice), false},
        {"virtual member", IntDelegate(&x, &Base::Describe), IntDelegate(&x, &Base::Describe), true},
        {"base member through the derived pointer", IntDelegate(&x, &Base::Plain), IntDelegate(&x, &Base::Plain), true},
        {"const member through const and non-const pointer", IntDelegate(&constX, &Listener::Peek),
         IntDelegate(&x, &Listener::Peek), true},
        {"one object through its own and its base's pointer", IntDelegate(&x, &Base::Describe),
         IntDelegate(static_cast<Base*>(&x), &Base::Describe), true},
        {"one object through a pointer to a second base", IntDelegate(&both, &Tagged::Tag),
         IntDelegate(bothAsTagged, &Tagged::Tag), true},
        {"two bases' members of one object", IntDelegate(&both, &Tagged::Tag), IntDelegate(&both, &Base::Describe),
         false},
        {"same free function", IntDelegate(&FreeSquare), IntDelegate(FreeSquare), true},
        {"other free function", IntDelegate(&FreeSquare), IntDelegate(&FreeNegate), false},
        {"free function and member", IntDelegate(&FreeSquare), IntDelegate(&x, &Listener::Twice), false},
        {"copies of a lambda delegate", lambda, lambdaCopy, true},
        {"two delegates made from one lambda", IntDelegate(sameCode), IntDelegate(sameCode), false},
        {"two lambdas with the same code", IntDelegate([](int v) { return v; }), IntDelegate([](int v) { return v; }),
         false},
        {"empty and empty", IntDelegate(), IntDelegate(nullptr), true},
        {"empty and a function", IntDelegate(), IntDelegate(&FreeSquare), false},
        {"empty and a lambda", IntDelegate(), lambda, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        // Equality has to be symmetric, which matters most where the two sides are of different
        // kinds, such as an empty delegate and a lambda.
        EXPECT_EQ(c.b == c.a, c.equal) << c.name << " (reversed)";
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
        if (c.equal) {
            // Equal delegates must hash alike, or a hash set would miss them. Unequal ones may
            // collide, so the table makes no demand on their hashes.
            EXPECT_EQ(c.a.HashCode(), c.b.HashCode()) << c.name;
        }
    }
    // The hash tells apart the targets a hash set of handlers is filled with.
    EXPECT_NE(IntDelegate(&x, &Listener::Twice).HashCode(), IntDelegate(&y, &Listener::Twice).HashCode());
    // Both temporaries live until the end of the statement, so the two stored lambdas exist at the
    // same time and neither can reuse storage the other gave up.
    EXPECT_NE(IntDelegate(sameCode).HashCode(), IntDelegate(sameCode).HashCode());
}

TEST(DelegateTest, InvokesTheBoundFunction) {
    Listener x;
    x.seen = 7;
    const Listener& constX = x;
    Base& asBase = x;

    EXPECT_EQ(IntDelegate(&x, &Listener::Twice)(4), 8);
    // Peek(1) adds seen, which is 7 on this object, and so gives 8; a freshly built Listener would
    // give 1.
    EXPECT_EQ(IntDelegate(&constX, &Listener::Peek).Invoke(1), 8);
    EXPECT_EQ(IntDelegate(&asBase, &Base::Describe)(3), 30) << "a virtual member dispatches to the override";
    EXPECT_EQ(IntDelegate(&x, &Base::Plain)(1), 1001);
    Both both;
    // Changed from the default 50 so that Tag(1) is 1 + 7 = 8. A pointer not adjusted to the
    // Tagged part would read tag from the wrong place.
    both.tag = 7;
    EXPECT_EQ(IntDelegate(&both, &Tagged::Tag)(1), 8) << "the member sees its own base of the object";
    EXPECT_EQ(IntDelegate(&both, &Base::Describe)(2), 20);
    EXPECT_EQ(IntDelegate(&FreeSquare)(5), 25);
    EXPECT_EQ(IntDelegate([](int v) { return v - 1; })(5), 4);

    // A function object that returns something can back a delegate returning void: the result is dropped.
    std::vector<std::string> seen;
    // The lambda returns the vector's size, while the delegate's signature returns nothing.
    Delegate<void(const std::string&)> record = [&seen](const std::string& s) {
        seen.push_back(s);
        return seen.size();
    };
    record("a");
    record.Invoke("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(DelegateTest, CopiesShareTheStoredFunctionObject) {
    int calls = 0;
    // The count n lives inside the stored lambda and calls lives outside it. Comparing the two
    // tells shared state apart from extra runs. The delegate is const, yet calling it still
    // changes n.
    const Delegate<int()> counter = [n = 0, &calls]() mutable {
        ++calls;
        return ++n;
    };
    const Delegate<int()> copy = counter; // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(counter(), 1);
    // A copy with its own lambda state would answer 1 here; 2 means that both delegates advance
    // the same n.
    EXPECT_EQ(copy(), 2);
    EXPECT_EQ(counter(), 3);
    EXPECT_EQ(calls, 3);
}

TEST(DelegateTest, EmptyDelegateAndNullArguments) {
    const Delegate<void()> empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(empty));
    // Written as try and catch because the message is checked as well as the type. FAIL leaves the
    // test function at once.
    try {
        empty();
        FAIL() << "invoking an empty delegate did not throw";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "The delegate is empty.");
    }

    Listener* nobody = nullptr;
    // Typed null pointers are needed so that the constructors for members and functions are
    // chosen; a bare nullptr builds an empty delegate instead of raising an error.
    int (Listener::*noMember)(int) = nullptr;
    int (*noFunction)(int) = nullptr;
    Listener x;
    try {
        static_cast<void>(IntDelegate(nobody, &Listener::Twice));
        FAIL() << "a null target was accepted";
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "target");
    }
    try {
        // The target is valid here, so the error can only be about the member, and the reported
        // name must be "method".
        static_cast<void>(IntDelegate(&x, noMember));
        FAIL() << "a null member was accepted";
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "method");
    }
    try {
        // The cast also keeps this an expression. On its own, IntDelegate(noFunction); would
        // declare a new empty delegate called noFunction and test nothing.
        static_cast<void>(IntDelegate(noFunction));
        FAIL() << "a null function was accepted";
    } catch (const ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "method");
    }
    EXPECT_FALSE(IntDelegate(&FreeSquare).IsEmpty());
}

} // namespace
} // namespace Runtime
