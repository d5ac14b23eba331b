#pragma once
// The game's event hub and the types it shares with every hub built on the core: see
// framework/ioc/EventAggregator.h.

#include "framework/ioc/EventAggregator.h"
