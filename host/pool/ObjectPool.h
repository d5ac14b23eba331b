#pragma once
// ObjectPool: the component on a pool's own scene object that keeps deactivated copies of its template on a stack
// (last in, first out) and hands them out again.
//
// On its first frame (Start) the pool's Parent becomes its own transform and it makes preInstantiateCount copies
// and parks them. Push parks a copy: marks it in the pool, puts it on the stack, tells its IPoolCallback
// components (OnReturnToPool on the copy and its active children, then OnPush on the copy), moves it to
// GO_POOL_POSITION under Parent (or under the manager's PoolObjectsRoot when the pool has no Parent) and
// deactivates it. A copy that is already in its pool is left as it is: pushing it twice parks it once. Pop takes
// the top copy, or, with an empty stack, makes a new one when autoExtend is on and gives none when it is off; it
// activates the copy, marks it out of the pool, calls preAction with it, tells its IPoolCallback components
// (OnCreateFromPool on the copy and its active children, then OnPop on the copy) and gives it; its position and
// parent are the caller's to set. currentCount follows the stack after every push and pop. A parked copy that was
// destroyed meanwhile is dropped from the stack and never handed out.
//
// The template is a live game object (an original the pool copies, often kept inactive); CreateNewObject without
// one fails with InvalidOperationError "The pool has no object template: <pool object's name>".
//
// Thread: the main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "runtime/Reflection.h"
#include "runtime/TypeInfo.h"

#include <functional>
#include <vector>

class ObjectPool final : public Engine::Behaviour {
public:
    BRINDLE_OBJECT(ObjectPool)

    using PreAction = std::function<void(Engine::GameObject*)>;

    // Where parked copies stand.
    static constexpr Engine::Vector3 GO_POOL_POSITION{0.0F, 0.0F, -1000.0F};

    // The object template copied (stored as "template").
    Engine::Ref<Engine::GameObject> template_;
    // The transform that holds the parked copies.
    Engine::Ref<Engine::Transform> Parent;
    // The copies made on the pool's first frame.
    int preInstantiateCount = 0;
    // Make a new copy when the stack is empty.
    bool autoExtend = false;
    // The number of copies on the stack after the last push or pop.
    int currentCount = 0;

    // Parks `go` (ArgumentNullError("go") for none). An object that is no copy of a pool becomes one of this pool.
    virtual void Push(Engine::GameObject* go);
    // A copy out of the pool, or none.
    virtual Engine::GameObject* Pop(const PreAction& preAction = nullptr);
    virtual int GetObjectsCount() const;
    // The stack's size, as GetObjectsCount.
    int GetStackLenght() const { return GetObjectsCount(); }
    // Puts `go` on the stack only.
    virtual void PushObject(Engine::GameObject* go);
    // Takes the top live copy off the stack only; none when there is none.
    virtual Engine::GameObject* PopObject();
    Engine::GameObject* PopObjectForUnload() { return PopObject(); }
    // A new copy of the template, named exactly as the template, marked as this pool's.
    virtual Engine::GameObject* CreateNewObject();

    BRINDLE_FIELDS(ObjectPool, ::Runtime::Detail::MakeField<BrindleSelf>("template", &BrindleSelf::template_),
                   BRINDLE_FIELD(Parent), BRINDLE_FIELD(preInstantiateCount), BRINDLE_FIELD(autoExtend),
                   BRINDLE_FIELD(currentCount))

protected:
    // The first-frame setup.
    void Start() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> stack_;
};
BRINDLE_TYPE(ObjectPool, "", "ObjectPool");
