#pragma once
// Generic types nested in generic types at several depths, for the tests of type identities and of the display
// names made from them. Each is registered inside its own body against the class around it, in namespace "N.S".

#include "runtime/TypeInfo.h"

namespace Nesting {

template <class T> class Tier {
public:
    template <class K, class V> class Mid {
    public:
        BRINDLE_NESTED_IN_GENERIC(Mid, Tier, "Mid`2", Parameters("K", "V"))
        template <class C> class Core {
        public:
            BRINDLE_NESTED_IN_GENERIC(Core, Mid, "Core`1", Parameters("C"))
            template <class L> class Leaf {
            public:
                BRINDLE_NESTED_IN_GENERIC(Leaf, Core, "Leaf`1", Parameters("L"))
            };
        };
        // Generic only through the types around it.
        class Flat {
        public:
            BRINDLE_NESTED_IN_GENERIC(Flat, Mid, "Flat")
        };
    };
    class Plain {
    public:
        BRINDLE_NESTED_IN_GENERIC(Plain, Tier, "Plain")
        template <class C> class Core {
        public:
            BRINDLE_NESTED_IN_GENERIC(Core, Plain, "Core`1", Parameters("C"))
        };
    };
};
BRINDLE_GENERIC_TYPE(Tier, "N.S", "Tier`1", Parameters("T"));

} // namespace Nesting
