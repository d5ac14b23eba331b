#pragma once
// IPoolCallback: what a component of a pooled object hears of its pool (ObjectPool.h for when each is called).

class IPoolCallback {
public:
    IPoolCallback(const IPoolCallback&) = delete;
    IPoolCallback& operator=(const IPoolCallback&) = delete;
    virtual ~IPoolCallback() = default;

    // The copy was taken from the pool (this component is on it or on one of its active children).
    virtual void OnCreateFromPool() = 0;
    // The copy is being parked in the pool (this component is on it or on one of its active children).
    virtual void OnReturnToPool() = 0;
    // The copy was taken from the pool (this component is on the copy itself).
    virtual void OnPop() = 0;
    // The copy is being parked in the pool (this component is on the copy itself).
    virtual void OnPush() = 0;

protected:
    IPoolCallback() = default;
};
