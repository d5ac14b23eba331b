#pragma once
// IPoolRespawnable: a contract for components of pooled scene objects that prepare themselves when handed out
// again. The pool itself never calls Respawn; an owner that wants it calls it after TakeSceneObject.

namespace Modules::General::Pool {

class IPoolRespawnable {
public:
    virtual ~IPoolRespawnable() = default;
    virtual void Respawn() = 0;

protected:
    IPoolRespawnable() = default;
    IPoolRespawnable(const IPoolRespawnable&) = default;
    IPoolRespawnable& operator=(const IPoolRespawnable&) = default;
};

} // namespace Modules::General::Pool
