#pragma once
// AbTestDataEntry: one registered test-data record and the fill that knows its type. The fill sets, for every
// key of a JSON object that names a member of the record (its JSON name, letter case aside), that member from
// the value through the platform JSON library's populate (enums by name where the record marks them, nested
// records and lists replaced whole). A value that cannot be converted to its member's type is skipped with a
// log line naming the record and the member, and the other keys are still filled: a remote mistake costs one
// value, never the start of the game.

#include "engine/core/Debug.h"
#include "engine/json/JsonSerializer.h"
#include "framework/runtime/abstraction/IAbTestData.h"
#include "runtime/Errors.h"

#include <functional>
#include <memory>
#include <string>

namespace AbTest {

struct AbTestDataEntry {
    using FillFunction =
        std::function<void(Modules::General::Abstraction::IAbTestData& record, const Engine::Json::JsonValue& values,
                           const Engine::Json::JsonSerializer& serializer)>;

    using WriteFunction = std::function<Engine::Json::JsonValue(
        const Modules::General::Abstraction::IAbTestData& record, const Engine::Json::JsonSerializer& serializer)>;

    std::shared_ptr<Modules::General::Abstraction::IAbTestData> object;
    FillFunction fill;
    // The record as a JSON object (the configuration template).
    WriteFunction write;

    // T has a reflection table (BRINDLE_FIELDS) and implements IAbTestData.
    template <class T> static AbTestDataEntry Of(std::shared_ptr<T> record) {
        return AbTestDataEntry{
            record,
            [](Modules::General::Abstraction::IAbTestData& target, const Engine::Json::JsonValue& values,
               const Engine::Json::JsonSerializer& serializer) {
                auto& typed = dynamic_cast<T&>(target);
                if (!values.IsObject()) {
                    return;
                }
                for (const Engine::Json::JsonMember& member : values.AsObject()) {
                    try {
                        serializer.Populate(Engine::Json::JsonValue(Engine::Json::JsonValue::Object{member}), typed);
                    } catch (const Runtime::FormatError& error) {
                        Engine::Debug::LogWarning("[ABTest] Skipped the value of '" + member.name + "' for " +
                                                  target.GetType().FullName() + ": " + error.Message());
                    }
                }
            },
            [](const Modules::General::Abstraction::IAbTestData& source,
               const Engine::Json::JsonSerializer& serializer) {
                return serializer.ToJsonValue(dynamic_cast<const T&>(source));
            }};
    }
};

} // namespace AbTest
