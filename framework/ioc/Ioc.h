#pragma once
// The game's dependency-injection container, namespace Foundation::Ioc, and its display names
// (Foundation::TypeNameHelper).
//
// Main types: TypeNameHelper (readable type names for the container's messages).
//
// Thread safety: the display-name helper is stateless and may be called from any thread.

#include "framework/ioc/FoundationIocTraits.h"
#include "framework/ioc/TypeNameHelper.h"
