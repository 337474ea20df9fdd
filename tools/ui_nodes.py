"""The scene-format pieces the layout tools share: a rect, an object node and a reference to an object or one
of its components, written as the data layer reads them."""


def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(0, 0), pivot=None):
    """A RectTransform; the anchors' maximum defaults to their minimum (a point anchor)."""
    r = {"$type": "RectTransform", "_anchorMin": list(amin), "_anchorMax": list(amax or amin),
         "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
    if pivot:
        r["_pivot"] = list(pivot)
    return r


def node(name, components, children=None, active=True):
    n = {"Name": name, "Components": components}
    if not active:
        n["Active"] = False
    if children:
        n["Children"] = children
    return n


def obj(path, comp=None):
    """A reference to the object at `path` of the document, or to its component `comp`."""
    return {"$obj": path + ("#" + comp if comp else "")}
