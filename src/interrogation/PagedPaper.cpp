/*
 * Keeps one page of a list active and matches the buttons and number text to it. Reset takes the
 * list first; Show then swaps pages, and ControlOf tells the caller which way a pressed object
 * turns.
 */
#include "interrogation/PagedPaper.h"

#include "engine/render/WorldTextRenderer.h"

namespace vk {

void PagedPaper::Reset(std::vector<Ref<Transform>> pages) {
    _pages = std::move(pages);
    for (auto& p : _pages)
        if (p) p->gameObject().SetActive(false);
    _current = 0;
    if (Transform* first = Page(0)) first->gameObject().SetActive(true);
    SetActive(_prev, false);
    SetActive(_next, true);
    if (_number && _numberShown) _number->SetText(NumberText());
}

// An index out of range keeps _current, so the page just hidden is shown again.
void PagedPaper::Show(int index) {
    if (Transform* shown = Page(_current)) shown->gameObject().SetActive(false);
    if (index >= 0 && index < Count()) _current = index;
    if (Transform* page = Page(_current)) page->gameObject().SetActive(true);
    SetActive(_prev, _current > 0);
    SetActive(_next, !IsLast(_current));
    if (_number && _numberShown) _number->SetText(NumberText());
}

PagedPaper::Control PagedPaper::ControlOf(const GameObject* pressed) const {
    if (!pressed) return Control::None;
    if ((_next && pressed == _next.Get()) || (_marker && pressed == _marker.Get())) return Control::Next;
    if (_prev && pressed == _prev.Get()) return Control::Previous;
    return Control::None;
}

// _numberShown stays false through later Reset and Show calls, which then leave the text alone.
void PagedPaper::HideNumber() {
    _numberShown = false;
    if (_number) _number->gameObject().SetActive(false);
}

int PagedPaper::IndexOf(const GameObject* page) const {
    for (int i = 0; i < Count(); ++i)
        if (_pages[i] && &_pages[i]->gameObject() == page) return i;
    return -1;
}

std::string PagedPaper::NumberText() const {
    // The index counts from 0, so index 2 of 5 pages reads "3/5".
    return std::to_string(_current + 1) + "/" + std::to_string(Count());
}

}  // namespace vk
