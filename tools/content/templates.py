"""The pieces of object templates that several content modules build: a component with its fields, a node with
its components and children (on the UI layer unless told otherwise), a rectangle stretched over its parent, and a
centred UI text."""


def component(type_name, **fields):
    return {"type": type_name, "fields": fields} if fields else {"type": type_name}


def node(name, components, children=(), layer="UI"):
    value = {"name": name}
    if layer:
        value["layer"] = layer
    value["components"] = components
    if children:
        value["children"] = list(children)
    return value


def stretch(**fields):
    # A rectangle left without a size delta would be the engine's default 100 x 100 units larger than its parent.
    fields.setdefault("sizeDelta", [0, 0])
    return component("Engine.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], **fields)


def text(size, color, content=None):
    fields = {"text": content} if content is not None else {}
    return component("Engine.UI.Text", **fields, fontSize=size, alignment="MiddleCenter", color=color)
