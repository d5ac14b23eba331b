#pragma once
// The layout system's interfaces.
//
// ILayoutElement: what an element tells the layout about its size: minimum, preferred and flexible width and
// height (-1: says nothing on that value) and a priority (the highest priority that says something wins).
// CalculateLayoutInput... run first, children before parents, horizontal before vertical.
// ILayoutController: a component that sets sizes and places (layout groups, content-size fitters); SetLayout...
// run after the inputs, parents before children, horizontal before vertical.
// ILayoutIgnorer: an element that its parent's layout group leaves alone.
//
// Thread: the main thread only.

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const { return 0; }

protected:
    ILayoutElement() = default;
    ILayoutElement(const ILayoutElement&) = default;
    ILayoutElement& operator=(const ILayoutElement&) = default;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Groups place their children; fitters size their own element.
    virtual bool isLayoutGroup() const { return false; }

protected:
    ILayoutController() = default;
    ILayoutController(const ILayoutController&) = default;
    ILayoutController& operator=(const ILayoutController&) = default;
};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;

protected:
    ILayoutIgnorer() = default;
    ILayoutIgnorer(const ILayoutIgnorer&) = default;
    ILayoutIgnorer& operator=(const ILayoutIgnorer&) = default;
};

} // namespace Engine
