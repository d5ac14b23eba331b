/*
 * Sorts C++ types at compile time so that generic code can choose a JSON form with if constexpr.
 * The kIs traits default to false and are switched on by partial specializations, while
 * ValueMembers lists name and member-pointer pairs for a fixed set of math types. The map helpers
 * give the standard maps and OrderedMap one calling form, so code that has checked kIsMap need not
 * know which kind it holds.
 */
#pragma once
// The kinds of C++ value that both JSON libraries (this one and the framework's in-house one) tell apart, as
// compile-time traits, and the members of the engine's small value types.

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "runtime/OrderedMap.h"
#include "runtime/Reflection.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Json::Detail {

// These match the exact type only: a const or reference-qualified type such as const
// std::vector<int>& falls to the false default, so strip qualifiers before asking.
template <class T> inline constexpr bool kIsVector = false;
template <class T, class A> inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T> inline constexpr bool kIsStdArray = false;
template <class T, std::size_t N> inline constexpr bool kIsStdArray<std::array<T, N>> = true;
template <class T> inline constexpr bool kIsOptional = false;
template <class T> inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T> inline constexpr bool kIsShared = false;
template <class T> inline constexpr bool kIsShared<std::shared_ptr<T>> = true;
template <class T> inline constexpr bool kIsMap = false;
template <class K, class V, class C, class A> inline constexpr bool kIsMap<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool kIsMap<std::unordered_map<K, V, H, E, A>> = true;
// An OrderedMap is true for both kIsMap and kIsOrderedMap; the second only picks the spelling of
// the calls inside the helpers below.
template <class K, class V, class H, class E> inline constexpr bool kIsMap<Runtime::OrderedMap<K, V, H, E>> = true;
// Asks the reflection layer for a field table instead of matching a template, so a type becomes a
// record without being listed here.
template <class T> inline constexpr bool kIsRecord = Runtime::Detail::HasFieldTable<T>;
template <class T> inline constexpr bool kIsOrderedMap = false;
template <class K, class V, class H, class E>
inline constexpr bool kIsOrderedMap<Runtime::OrderedMap<K, V, H, E>> = true;

// The operations both kinds of map (the standard ones and Runtime::OrderedMap) are used through.
template <class M> std::size_t MapSize(const M& map) {
    if constexpr (kIsOrderedMap<M>) {
        return map.Size();
    } else {
        return map.size();
    }
}
// Returns a pointer to the stored value, not a copy, so writing through it changes the map. For
// the standard maps a missing key gives null and inserts nothing.
template <class M> typename M::mapped_type* FindInMap(M& map, const typename M::key_type& key) {
    if constexpr (kIsOrderedMap<M>) {
        return map.Find(key);
    } else {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
}
template <class M> void SetInMap(M& map, typename M::key_type key, typename M::mapped_type value) {
    if constexpr (kIsOrderedMap<M>) {
        map.Insert(key, std::move(value));
    } else {
        // Overwrites the value of a key already present, where a plain insert would keep the old
        // one.
        map.insert_or_assign(std::move(key), std::move(value));
    }
}

// The engine's small value types, as objects of their named members.
template <class T> struct ValueMembers { static constexpr bool kKnown = false; };
// Check kKnown before naming kMembers: the primary template has no kMembers, so naming it for an
// unlisted type does not compile. A loop reaches each field as value.*pair.second, in the order
// listed.
template <> struct ValueMembers<Vector2> {
    static constexpr bool kKnown = true;
    static constexpr std::array<std::pair<std::string_view, float Vector2::*>, 2> kMembers{
        {{"x", &Vector2::x}, {"y", &Vector2::y}}};
};
template <> struct ValueMembers<Vector2Int> {
    static constexpr bool kKnown = true;
    // The member pointers are to int here and to float in the other types, so shared loops must
    // take the field type from the pointer.
    static constexpr std::array<std::pair<std::string_view, int Vector2Int::*>, 2> kMembers{
        {{"x", &Vector2Int::x}, {"y", &Vector2Int::y}}};
};
template <> struct ValueMembers<Vector3> {
    static constexpr bool kKnown = true;
    static constexpr std::array<std::pair<std::string_view, float Vector3::*>, 3> kMembers{
        {{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}};
};
template <> struct ValueMembers<Vector4> {
    static constexpr bool kKnown = true;
    // The array length must match the list: a fifth entry would not compile, but with only three
    // the last slot would silently hold an empty name and a null member pointer.
    static constexpr std::array<std::pair<std::string_view, float Vector4::*>, 4> kMembers{
        {{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}};
};
template <> struct ValueMembers<Quaternion> {
    static constexpr bool kKnown = true;
    static constexpr std::array<std::pair<std::string_view, float Quaternion::*>, 4> kMembers{
        {{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}};
};
template <> struct ValueMembers<Color> {
    static constexpr bool kKnown = true;
    static constexpr std::array<std::pair<std::string_view, float Color::*>, 4> kMembers{
        {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};
};
template <> struct ValueMembers<Rect> {
    static constexpr bool kKnown = true;
    static constexpr std::array<std::pair<std::string_view, float Rect::*>, 4> kMembers{
        {{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}};
};

} // namespace Engine::Json::Detail
