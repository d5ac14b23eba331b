#pragma once
// PropertyAttribute: the base of the markers that ask an editor to draw a field with a control of its own (a scene
// name picker, flags, a compact vector, ...). Markers sit in a field's reflection table (Runtime::Marked, see
// runtime/Reflection.h) and carry data only; the running game reads them where a tool of its own draws fields (the
// tuning menu), and nothing else depends on them.
//
// Thread: markers are immutable once made; any thread may read them.

#include "runtime/Reflection.h"

class PropertyAttribute : public Runtime::FieldMarker {
protected:
    PropertyAttribute() = default;
};
