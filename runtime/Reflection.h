#pragma once
// Reflection tables: the fields of a record, declared once next to them and read by everything that fills or
// stores records by member name (templates, data assets, the A/B fill, the JSON libraries).
//
// A record lists its fields with one macro inside its class body (it is a hidden friend, so it reaches private
// fields and is found by argument-dependent lookup):
//
//     class RewardSettings {
//     public:
//         std::vector<int> rewardedMain;
//         float rewardValue = 0;
//     private:
//         std::map<std::string, int> cache;
//         int secret = 0;
//         BRINDLE_FIELDS(RewardSettings,
//                        BRINDLE_FIELD(rewardedMain),
//                        BRINDLE_FIELD(rewardValue),
//                        BRINDLE_FIELD(cache, Private, NotSerialized),
//                        BRINDLE_FIELD(secret, Private, JsonNamed))
//     };
//
// A record deriving from another record uses BRINDLE_DERIVED_FIELDS(Self, Base, fields...): its table holds the
// base's fields first, then its own. Field options: Private (IsPublic() false, so the codecs' rules for non-public
// fields apply; fields are public by default), SerializedPrivate (stored by the engine's serializer although
// private), JsonNamed (read and written by the JSON libraries under its own name although private), NotSerialized
// (never stored), JsonName("name") (read and written by the platform JSON library under that name instead of the
// field's, whether public or private), Tags<A...> (marker types for rules of their own, asked with HasTag),
// Marked(marker) (a marker object that carries data, asked with GetMarker<M>; see FieldMarker).
//
// Use:
//     ForEachField(record, visitor)           visitor(field, ref) for every field, base fields first by default;
//                                             FieldOrder::OwnFirst gives the record's own fields, then its base's,
//                                             and so on (for writers that put a record's own members first);
//     VisitField(record, "name", visitor)     the same for one field by exact name; false when there is none;
//     FindField<R>("name"), FieldsOf<R>()     the fields' descriptions without an object.
// `field` is a Runtime::Field<Record, T> (a FieldInfo with typed Get/Set/Ref), `ref` is T& (const T& for a const
// record), so one generic visitor serves every field type of a codec. A name that occurs in a record and in one of
// its bases resolves to the most derived one: a derived field hides a base field of the same name.
//
// These are our own macros rather than a reflection library: they carry the per-field attributes the storage
// and JSON rules depend on, reach private fields, and add no dependency to the lowest room.
//
// Thread safety: tables are built on first use (thread-safe) and immutable afterwards.

#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime {

enum class FieldAccess : std::uint8_t { Public, Private };

enum class FieldAttribute : std::uint8_t {
    None = 0,
    SerializedPrivate = 1U << 0U,
    JsonNamed = 1U << 1U,
    NotSerialized = 1U << 2U,
};
constexpr FieldAttribute operator|(FieldAttribute a, FieldAttribute b) {
    return static_cast<FieldAttribute>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr FieldAttribute operator&(FieldAttribute a, FieldAttribute b) {
    return static_cast<FieldAttribute>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

enum class FieldOrder : std::uint8_t { BaseFirst, OwnFirst };

// The base of marker objects that fields carry with data for the tools reading the tables (the editor's controls
// and the tuning menu read labels, ranges and the like from them): BRINDLE_FIELD(speed, Marked(RangeMarker{0, 5})).
// A marker has no effect of its own; GetMarker<M>() finds a field's first marker that is an M (or derives from it).
class FieldMarker {
public:
    virtual ~FieldMarker() = default;

protected:
    FieldMarker() = default;
    FieldMarker(const FieldMarker&) = default;
    FieldMarker& operator=(const FieldMarker&) = default;
};

// What is known about a field without an object.
class FieldInfo {
public:
    using TypeFunction = const TypeInfo& (*)();

    using Markers = std::vector<std::shared_ptr<const FieldMarker>>;

    FieldInfo(std::string_view name, FieldAccess access, FieldAttribute attributes, TypeFunction fieldType,
              TypeFunction declaringType, std::vector<TypeFunction> tags, std::string_view jsonName = {},
              Markers markers = {})
        : name_(name), jsonName_(jsonName), access_(access), attributes_(attributes), fieldType_(fieldType),
          declaringType_(declaringType), tags_(std::move(tags)), markers_(std::move(markers)) {}

    std::string_view Name() const noexcept { return name_; }
    // The member name the JSON libraries use: the JsonName option's, else the field's own.
    std::string_view JsonName() const noexcept { return jsonName_.empty() ? name_ : jsonName_; }
    bool HasJsonName() const noexcept { return !jsonName_.empty(); }
    FieldAccess Access() const noexcept { return access_; }
    bool IsPublic() const noexcept { return access_ == FieldAccess::Public; }
    FieldAttribute Attributes() const noexcept { return attributes_; }
    bool HasAttribute(FieldAttribute attribute) const noexcept {
        return (attributes_ & attribute) != FieldAttribute::None;
    }
    bool HasTag(const TypeInfo& tag) const {
        for (TypeFunction each : tags_) {
            if (&each() == &tag) {
                return true;
            }
        }
        return false;
    }
    template <class Tag> bool HasTag() const { return HasTag(TypeOf<Tag>()); }
    // The field's markers (the Marked options) in the order given.
    const Markers& FieldMarkers() const noexcept { return markers_; }
    // The first marker that is an M, or nullptr.
    template <class M> const M* GetMarker() const {
        for (const auto& marker : markers_) {
            if (const auto* found = dynamic_cast<const M*>(marker.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // The field's type (std::vector<int> is int[], and so on).
    const TypeInfo& FieldType() const { return fieldType_(); }
    // The record whose table lists the field (a base record for inherited fields).
    const TypeInfo& DeclaringType() const { return declaringType_(); }

private:
    std::string_view name_;
    std::string_view jsonName_;
    FieldAccess access_;
    FieldAttribute attributes_;
    TypeFunction fieldType_;
    TypeFunction declaringType_;
    std::vector<TypeFunction> tags_;
    Markers markers_;
};

// A field of type T of the record Record, with typed access through its member pointer.
template <class Record, class T> class Field final : public FieldInfo {
public:
    using RecordType = Record;
    using ValueType = T;

    Field(FieldInfo info, T Record::*member) : FieldInfo(std::move(info)), member_(member) {}

    T& Ref(Record& record) const { return record.*member_; }
    const T& Ref(const Record& record) const { return record.*member_; }
    const T& Get(const Record& record) const { return record.*member_; }
    void Set(Record& record, T value) const { record.*member_ = std::move(value); }
    T Record::*Member() const noexcept { return member_; }

private:
    T Record::*member_;
};

namespace FieldOptions {

struct AccessOption {
    FieldAccess access;
};
struct AttributeOption {
    FieldAttribute attribute;
};
template <class... T> struct TagsOption {};
struct JsonNameOption {
    std::string_view name;
};
struct MarkerOption {
    std::shared_ptr<const FieldMarker> marker;
};

inline constexpr AccessOption Private{FieldAccess::Private};
inline constexpr AttributeOption SerializedPrivate{FieldAttribute::SerializedPrivate};
inline constexpr AttributeOption JsonNamed{FieldAttribute::JsonNamed};
inline constexpr AttributeOption NotSerialized{FieldAttribute::NotSerialized};
template <class... T> inline constexpr TagsOption<T...> Tags{};
// The name must outlive the table: a string literal.
constexpr JsonNameOption JsonName(std::string_view name) {
    return JsonNameOption{name};
}
template <class M> MarkerOption Marked(M marker) {
    static_assert(std::is_base_of_v<FieldMarker, M>, "a field marker derives from Runtime::FieldMarker");
    return MarkerOption{std::make_shared<const M>(std::move(marker))};
}

} // namespace FieldOptions

namespace Detail {

struct FieldDescription {
    FieldAccess access = FieldAccess::Public;
    FieldAttribute attributes = FieldAttribute::None;
    std::vector<FieldInfo::TypeFunction> tags;
    std::string_view jsonName;
    FieldInfo::Markers markers;

    void Apply(const FieldOptions::AccessOption& option) { access = option.access; }
    void Apply(const FieldOptions::MarkerOption& option) { markers.push_back(option.marker); }
    void Apply(const FieldOptions::JsonNameOption& option) { jsonName = option.name; }
    void Apply(const FieldOptions::AttributeOption& option) { attributes = attributes | option.attribute; }
    template <class... T> void Apply(const FieldOptions::TagsOption<T...>&) { (tags.push_back(&TypeOf<T>), ...); }
};

template <class Self, class Class, class T, class... Options>
Field<Self, T> MakeField(std::string_view name, T Class::*member, const Options&... options) {
    static_assert(std::is_base_of_v<Class, Self>, "the member does not belong to the record");
    FieldDescription description;
    (description.Apply(options), ...);
    return Field<Self, T>(FieldInfo(name, description.access, description.attributes, &TypeOf<std::remove_cv_t<T>>,
                                    &TypeOf<Self>, std::move(description.tags), description.jsonName,
                                    std::move(description.markers)),
                          static_cast<T Self::*>(member));
}

[[noreturn]] void ThrowDuplicateField(const TypeInfo& record, std::string_view name);

// The table of one record: the fields in base-first order, each with its inheritance level (0 for the root
// record), and the own-first order computed from the levels.
template <class Record, class... Fields> class FieldTable {
public:
    FieldTable(std::tuple<Fields...> fields, std::vector<int> levels)
        : fields_(std::move(fields)), levels_(std::move(levels)) {
        std::apply([this](const auto&... field) { (baseFirst_.push_back(&field), ...); }, fields_);
        const int deepest = levels_.empty() ? 0 : levels_.back();
        for (int level = deepest; level >= 0; --level) {
            for (std::size_t i = 0; i < levels_.size(); ++i) {
                if (levels_[i] == level) {
                    ownFirstIndex_.push_back(i);
                    ownFirst_.push_back(baseFirst_[i]);
                }
            }
        }
        for (std::size_t i = 0; i < baseFirst_.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (levels_[i] == levels_[j] && baseFirst_[i]->Name() == baseFirst_[j]->Name()) {
                    ThrowDuplicateField(TypeOf<Record>(), baseFirst_[i]->Name());
                }
            }
        }
    }
    FieldTable(const FieldTable&) = delete;
    FieldTable& operator=(const FieldTable&) = delete;
    FieldTable(FieldTable&&) = delete;
    FieldTable& operator=(FieldTable&&) = delete;
    ~FieldTable() = default;

    const std::vector<const FieldInfo*>& Infos(FieldOrder order) const {
        return order == FieldOrder::BaseFirst ? baseFirst_ : ownFirst_;
    }

    const FieldInfo* Find(std::string_view name) const {
        const std::size_t index = IndexOf(name);
        return index < baseFirst_.size() ? baseFirst_[index] : nullptr;
    }

    template <class Object, class Visitor> void ForEach(Object& record, Visitor&& visitor, FieldOrder order) const {
        if (order == FieldOrder::BaseFirst) {
            std::apply([&](const auto&... field) { (visitor(field, field.Ref(record)), ...); }, fields_);
        } else {
            for (std::size_t index : ownFirstIndex_) {
                VisitIndex(index, record, visitor, std::index_sequence_for<Fields...>{});
            }
        }
    }

    template <class Object, class Visitor> bool Visit(Object& record, std::string_view name, Visitor&& visitor) const {
        const std::size_t index = IndexOf(name);
        if (index >= baseFirst_.size()) {
            return false;
        }
        VisitIndex(index, record, visitor, std::index_sequence_for<Fields...>{});
        return true;
    }

    const std::tuple<Fields...>& Tuple() const noexcept { return fields_; }
    const std::vector<int>& Levels() const noexcept { return levels_; }

private:
    // The most derived field of that name: the first in own-first order.
    std::size_t IndexOf(std::string_view name) const {
        for (std::size_t index : ownFirstIndex_) {
            if (baseFirst_[index]->Name() == name) {
                return index;
            }
        }
        return baseFirst_.size();
    }

    template <class Object, class Visitor, std::size_t... I>
    void VisitIndex(std::size_t index, Object& record, Visitor& visitor, std::index_sequence<I...>) const {
        (void)((index == I ? (visitor(std::get<I>(fields_), std::get<I>(fields_).Ref(record)), true) : false) || ...);
    }

    std::tuple<Fields...> fields_;
    std::vector<int> levels_;
    std::vector<const FieldInfo*> baseFirst_;
    std::vector<const FieldInfo*> ownFirst_;
    std::vector<std::size_t> ownFirstIndex_;
};

template <class Self, class... Fields> FieldTable<Self, Fields...> MakeFieldTable(Fields... fields) {
    return FieldTable<Self, Fields...>(std::tuple<Fields...>(std::move(fields)...),
                                       std::vector<int>(sizeof...(Fields), 0));
}

// A base field re-targeted at the derived record, so that the derived table can be visited with a derived object.
template <class Self, class Base, class T> Field<Self, T> Rebase(const Field<Base, T>& field) {
    return Field<Self, T>(static_cast<const FieldInfo&>(field), static_cast<T Self::*>(field.Member()));
}

template <class Self, class Base, class... BaseFields, class... Fields>
auto MakeDerivedFieldTable(const FieldTable<Base, BaseFields...>& base, Fields... own) {
    static_assert(std::is_base_of_v<Base, Self>, "the base record is not a base of the record");
    auto rebased =
        std::apply([](const auto&... field) { return std::make_tuple(Rebase<Self>(field)...); }, base.Tuple());
    std::vector<int> levels = base.Levels();
    const int level = levels.empty() ? 0 : levels.back() + 1;
    levels.insert(levels.end(), sizeof...(Fields), level);
    using Table = FieldTable<Self, Field<Self, typename BaseFields::ValueType>..., Fields...>;
    return Table(std::tuple_cat(std::move(rebased), std::tuple<Fields...>(std::move(own)...)), std::move(levels));
}

template <class R> inline constexpr bool HasFieldTable = requires {
    BrindleDescribeFields(TypeTag<std::remove_cv_t<R>>{});
};

} // namespace Detail

// The table of a record declared with BRINDLE_FIELDS or BRINDLE_DERIVED_FIELDS.
template <class R> const auto& FieldTableOf() {
    static_assert(Detail::HasFieldTable<R>, "the record declares no BRINDLE_FIELDS");
    return BrindleDescribeFields(TypeTag<std::remove_cv_t<R>>{});
}

template <class R> const std::vector<const FieldInfo*>& FieldsOf(FieldOrder order = FieldOrder::BaseFirst) {
    return FieldTableOf<R>().Infos(order);
}

template <class R> const FieldInfo* FindField(std::string_view name) {
    return FieldTableOf<R>().Find(name);
}

template <class R, class Visitor>
void ForEachField(R& record, Visitor&& visitor, FieldOrder order = FieldOrder::BaseFirst) {
    FieldTableOf<R>().ForEach(record, visitor, order);
}

template <class R, class Visitor> bool VisitField(R& record, std::string_view name, Visitor&& visitor) {
    return FieldTableOf<R>().Visit(record, name, visitor);
}

} // namespace Runtime

// Inside the record's class body. Entries are BRINDLE_FIELD(member, options...).
#define BRINDLE_FIELDS(Self, ...)                                                                                      \
    friend const auto& BrindleDescribeFields(::Runtime::TypeTag<Self>) {                                               \
        using BrindleSelf = Self;                                                                                      \
        using namespace ::Runtime::FieldOptions;                                                                       \
        static const auto table = ::Runtime::Detail::MakeFieldTable<BrindleSelf>(__VA_ARGS__);                         \
        return table;                                                                                                  \
    }

// Inside the body of a record whose base record has a table of its own; the base's fields come first.
#define BRINDLE_DERIVED_FIELDS(Self, Base, ...)                                                                        \
    friend const auto& BrindleDescribeFields(::Runtime::TypeTag<Self>) {                                               \
        using BrindleSelf = Self;                                                                                      \
        using namespace ::Runtime::FieldOptions;                                                                       \
        static const auto table = ::Runtime::Detail::MakeDerivedFieldTable<BrindleSelf>(                               \
            ::Runtime::FieldTableOf<Base>() __VA_OPT__(, ) __VA_ARGS__);                                               \
        return table;                                                                                                  \
    }

#define BRINDLE_FIELD(member, ...)                                                                                     \
    ::Runtime::Detail::MakeField<BrindleSelf>(#member, &BrindleSelf::member __VA_OPT__(, ) __VA_ARGS__)
