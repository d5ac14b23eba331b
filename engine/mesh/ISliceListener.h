#pragma once
// ISliceListener: a component told when the object it is on is sliced (Sliceable.h): after the cut, before the
// slicer's after-slice hook and the slice's callback. The positive piece is nullptr when the cut left nothing on
// the positive side (it never does when something was cut).
//
// Thread: the main thread only.

namespace Engine {

class GameObject;

class ISliceListener {
public:
    virtual ~ISliceListener() = default;
    virtual void OnSliced(GameObject& sliced, GameObject& negative, GameObject* positive) = 0;

protected:
    ISliceListener() = default;
    ISliceListener(const ISliceListener&) = default;
    ISliceListener& operator=(const ISliceListener&) = default;
};

} // namespace Engine
