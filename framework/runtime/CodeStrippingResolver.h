#pragma once
// Modules::General::CodeStrippingResolver: a load hook that runs once before the first scene and does nothing.
// It is kept as the place where set-up that must merely be linked into the program (so that nothing strips
// it) can be referenced from.
//
// Thread: the main thread.

namespace Modules::General {

class CodeStrippingResolver {
public:
    static void Initialize();
};

} // namespace Modules::General
