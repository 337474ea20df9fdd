#pragma once
// The paging of the room's papers (dossier, clipboard, training paper): one page shown at a time, a
// previous and a next button that hide at the ends, a start marker that turns the page like the next button
// and hides at the first forward turn, and an optional "shown/count" page number.

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

class PagedPaper {
public:
    enum class Control { None, Next, Previous };

    PagedPaper() = default;
    PagedPaper(Ref<GameObject> prev, Ref<GameObject> next, Ref<GameObject> marker,
               Ref<WorldTextRenderer> number)
        : _prev(std::move(prev)),
          _next(std::move(next)),
          _marker(std::move(marker)),
          _number(std::move(number)) {}

    // Every page hidden but the first; the previous button hidden, the next one shown.
    void Reset(std::vector<Ref<Transform>> pages);
    // Shows page `index` in place of the shown one and sets the buttons and the number for it.
    void Show(int index);
    // The control the pressed object is: the next button and the marker turn forward.
    Control ControlOf(const GameObject* pressed) const;
    // Calls `next` or `previous` when the pressed object is that control.
    template <typename Next, typename Previous>
    void Dispatch(const GameObject* pressed, Next&& next, Previous&& previous) const {
        const Control control = ControlOf(pressed);
        if (control == Control::Next) next();
        if (control == Control::Previous) previous();
    }
    bool MarkerShown() const { return _marker && _marker->activeSelf(); }
    void HideMarker() {
        if (_marker) _marker->SetActive(false);
    }
    void HideNumber();

    int Current() const { return _current; }
    int Count() const { return static_cast<int>(_pages.size()); }
    bool IsLast(int index) const { return index == Count() - 1; }
    Transform* Page(int index) const { return index >= 0 && index < Count() ? _pages[index].Get() : nullptr; }
    // The position of the page object, or -1.
    int IndexOf(const GameObject* page) const;
    std::string NumberText() const;

private:
    void SetActive(const Ref<GameObject>& o, bool on) {
        if (o) o->SetActive(on);
    }

    Ref<GameObject> _prev;
    Ref<GameObject> _next;
    Ref<GameObject> _marker;
    Ref<WorldTextRenderer> _number;
    bool _numberShown = true;
    std::vector<Ref<Transform>> _pages;
    int _current = 0;
};

}  // namespace vk
