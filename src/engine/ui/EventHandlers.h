#pragma once
// The interfaces a component implements to hear the event system. A handler on the hit object or on one of
// its parents (the nearest that has one) receives the event.

#include "engine/ui/PointerEventData.h"

namespace vk {

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Selection: the event system keeps one selected object (an input field being edited).
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect() = 0;
};
// Called once per frame, in the input phase, on the selected object.
struct IUpdateSelectedHandler : virtual IEventSystemHandler {
    virtual void OnUpdateSelected() = 0;
};

}  // namespace vk
