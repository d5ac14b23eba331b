// operator[] of the vector, rotation and colour types: reads and writes reach the named component, and an
// index out of range fails the same way through the const and the non-const form.

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Indexes through the const and the non-const operator in turn and compares the parameter name and
// message of the error. The value is taken by non-const reference so that both overloads can be
// reached from it.
template <class T> void ExpectOutOfRange(T& value, int index, const std::string& message) {
    for (const bool constForm : {true, false}) {
        SCOPED_TRACE(constForm ? "const form" : "non-const form");
        try {
            if (constForm) {
                (void)std::as_const(value)[index];
            } else {
                (void)value[index];
            }
            // Reached only if nothing was thrown. The failure is not fatal, so the other form is
            // still tried.
            ADD_FAILURE() << "index " << index << " was accepted";
        } catch (const Runtime::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "index");
            EXPECT_EQ(e.Message(), message);
        }
    }
}

// `fields` lists the components in index order.
template <class T, class V> void ExpectComponents(const std::vector<V T::*>& fields, const std::string& message) {
    const int count = static_cast<int>(fields.size());
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("index " + std::to_string(i));
        // A fresh value for each index keeps earlier writes from hiding a write to the wrong
        // component.
        T value{};
        const T before = value;
        // Starting at 2 makes the written value differ from a default of 0 or 1, such as an
        // identity rotation may hold, so a lost write shows up.
        const V written = static_cast<V>(i + 2);
        value[i] = written;
        for (int j = 0; j < count; ++j) {
            // Member pointers read the fields without operator[], so a mistake shared by its
            // reading and writing forms cannot cancel out. Components other than the written one
            // must keep their defaults.
            const V expected = j == i ? written : before.*fields[static_cast<std::size_t>(j)];
            EXPECT_EQ(value.*fields[static_cast<std::size_t>(j)], expected) << "component " << j;
        }
        EXPECT_EQ(std::as_const(value)[i], written);
    }
    T value{};
    // One below the range, the first index past its end, and one far outside.
    for (const int index : {-1, count, 1000}) {
        ExpectOutOfRange(value, index, message);
    }
}

TEST(ComponentIndexTest, EachIndexIsOneComponentAndOthersFail) {
    {
        // The trace lasts until the end of its block, which is why each type has a block of its
        // own.
        SCOPED_TRACE("Vector2");
        // The template arguments are spelled out because they cannot be deduced from a braced list
        // passed as a vector.
        ExpectComponents<Vector2, float>({&Vector2::x, &Vector2::y}, "Invalid Vector2 index!");
    }
    {
        SCOPED_TRACE("Vector2Int");
        ExpectComponents<Vector2Int, int>({&Vector2Int::x, &Vector2Int::y}, "Invalid Vector2Int index!");
    }
    {
        SCOPED_TRACE("Vector3");
        ExpectComponents<Vector3, float>({&Vector3::x, &Vector3::y, &Vector3::z}, "Invalid Vector3 index!");
    }
    {
        SCOPED_TRACE("Vector4");
        ExpectComponents<Vector4, float>({&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w},
                                         "Invalid Vector4 index!");
    }
    {
        SCOPED_TRACE("Quaternion");
        ExpectComponents<Quaternion, float>({&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w},
                                            "Invalid Quaternion index!");
    }
    {
        SCOPED_TRACE("Color");
        ExpectComponents<Color, float>({&Color::r, &Color::g, &Color::b, &Color::a}, "Invalid Color index!");
    }
}

} // namespace
} // namespace Engine
