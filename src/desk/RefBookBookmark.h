#pragma once
// A bookmark of the reference book: it opens its page and shows where that page lies from the one open (dark
// before it, bright white on it, white after it).

#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Transform;

class RefBookBookmark : public Component {
    VK_REFLECTABLE;

public:
    RefBookBookmark() = default;
    RefBookBookmark(const RefBookBookmark&) = default;

    std::string Name;
    Ref<GameObject> Page;
    Ref<GameObject> BlackBtn;
    Ref<GameObject> CurWhiteBtn;
    Ref<GameObject> WhiteBtn;

    // The index of its page among the book's pages (the last match); -1 when the page is not in the book.
    void InitPageIdx(Transform* pageRootTransform);
    void SetState(int currentIdx);
    // Its click: the book opens at its page.
    void Open();
    int PageIdx() const { return _pageIdx; }

private:
    int _pageIdx = -1;
};

}  // namespace vk
