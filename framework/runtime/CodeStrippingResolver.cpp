/*
 * Registers an empty function as a load hook through a namespace-scope constant, so the hook needs
 * no explicit call.
 */
#include "framework/runtime/CodeStrippingResolver.h"

#include "engine/core/LoadHooks.h"

namespace Modules::General {

namespace {

const Engine::LoadHook initializeHook("Modules.General.CodeStrippingResolver.Initialize",
                                      &CodeStrippingResolver::Initialize);

} // namespace

void CodeStrippingResolver::Initialize() {}

} // namespace Modules::General
