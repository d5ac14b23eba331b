#pragma once
// BRINDLE_STORED_FIELD("name", member_): a field-table entry for a private member whose content name differs from
// the member's own (the render components keep their state in members with a trailing underscore behind
// accessors, while content names the value as game code does: "sharedMaterials", "fieldOfView"). The entry is
// private and stored, like BRINDLE_FIELD(member, Private, SerializedPrivate), so templates set it and cloning
// copies it. For use inside BRINDLE_FIELDS / BRINDLE_DERIVED_FIELDS only.
//
// An engine internal, shared by the render, text, audio and UI components. Thread: any (tables are built once,
// thread-safe).

#include "runtime/Reflection.h"

#define BRINDLE_STORED_FIELD(name, member)                                                                             \
    ::Runtime::Detail::MakeField<BrindleSelf>(name, &BrindleSelf::member, Private, SerializedPrivate)
