#pragma once
// IPoolRestorable: implemented by components of pooled scene objects that reset themselves when their object goes
// back to the pool; Restore is called then, before the object is parked.

namespace Modules::General::Pool {

class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;

protected:
    IPoolRestorable() = default;
    IPoolRestorable(const IPoolRestorable&) = default;
    IPoolRestorable& operator=(const IPoolRestorable&) = default;
};

} // namespace Modules::General::Pool
