#pragma once
// SerializableDictionaryAttribute: the editor's mark of a SerializableDictionary field, a reflection tag with no
// behaviour of its own: BRINDLE_FIELD(table, Tags<Modules::General::SerializableDictionaryAttribute>).

namespace Modules::General {

struct SerializableDictionaryAttribute {};

} // namespace Modules::General
