#pragma once
// PoolUnitStateType: where a pooled unit is: parked (Idle) or handed out (Work).

namespace Modules::General::Pool {

enum class PoolUnitStateType { None = 0, Idle = 1, Work = 2 };

} // namespace Modules::General::Pool
