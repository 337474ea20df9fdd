/*
 * Keeps one look on show, picked by a group index and a place within that group. The buttons drawn
 * each frame change those numbers and then call Show(), which removes the old look, makes the new
 * one under the holder and shifts this object to bring the look's top to the wanted height. _look
 * and _lookTemplate are emptied before the new look is tried, so after a failure the name is empty
 * and there is no current look.
 */
#include "shell/testtools/Test_AllCharacters.h"

#include <fmt/format.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/testtools/ResizeGUI.h"

namespace vk {

VK_TYPE(Test_AllCharacters, GuiTestTool, _appearanceGroupTemplates, _holder, _heightCalculator,
        _defaultHeight);

// Gives 0 for unset groups or a group index out of range; Next(), Prev() and Show() use that as
// their guard.
int Test_AllCharacters::TemplateCount() const {
    const ObjectGroupList* groups = _appearanceGroupTemplates.Get();
    if (!groups || _groupIdx < 0 || _groupIdx >= static_cast<int>(groups->Groups.size())) return 0;
    return static_cast<int>(groups->Groups[static_cast<std::size_t>(_groupIdx)].List.size());
}

// The part of the prefab path after the last slash: "a/b/c" gives "c", and a path without a slash
// is returned whole.
std::string Test_AllCharacters::CurrentName() const {
    const Prefab* look = _lookTemplate.Get();
    if (!look) return {};
    const std::string& path = look->path();
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The place counts from 0, so the first of 5 looks reads "0 / 5".
std::string Test_AllCharacters::IndexText() const {
    return fmt::format("{} / {}", _templateIdx, TemplateCount());
}

void Test_AllCharacters::Start() {
    ShowGroup(0);
}

void Test_AllCharacters::ShowGroup(int groupIdx) {
    _groupIdx = groupIdx;
    _templateIdx = 0;
    Show();
}

void Test_AllCharacters::Next() {
    const int count = TemplateCount();
    if (count == 0) return;
    _templateIdx = (_templateIdx + 1) % count;
    Show();
}

void Test_AllCharacters::Prev() {
    const int count = TemplateCount();
    if (count == 0) return;
    // count is added first because % can give a negative result in C++: from 0 of 5, (0 + 5 - 1) %
    // 5 = 4, the last look.
    _templateIdx = (_templateIdx + count - 1) % count;
    Show();
}

// Minus infinity means that no sprite counted, and Show() then leaves the height alone.
float Test_AllCharacters::LookTop() const {
    float top = -std::numeric_limits<float>::infinity();
    if (GameObject* look = _look.Get())
        for (SpriteRenderer* sprite : look->GetComponentsInChildren<SpriteRenderer>()) {
            const GameObject& owner = sprite->gameObject();
            // Masks and the never-shown height markers are not part of what a tester sees.
            if (!sprite->enabled() || owner.GetComponent<SpriteMask>() ||
                owner.GetComponent<HeightAdjuster>())
                continue;
            // Nearly transparent sprites, alpha 0.1 or less, do not raise the top.
            if (sprite->color().a > 0.1f) top = std::max(top, sprite->bounds().max().y);
        }
    return top;
}

void Test_AllCharacters::Show() {
    if (GameObject* previous = _look.Get()) Object::Destroy(previous);
    _look.Reset();
    _lookTemplate.Reset();
    const ObjectGroupList* groups = _appearanceGroupTemplates.Get();
    Transform* holder = _holder.Get();
    if (!groups || !holder) {
        Log::Error("Test_AllCharacters on '{}' lacks its look groups or its holder", gameObject().name());
        return;
    }
    if (TemplateCount() == 0) {
        Log::Warning("Test_AllCharacters: look group {} has no looks", _groupIdx);
        return;
    }
    // The count above has checked the group, and _templateIdx stays below it: ShowGroup() sets 0
    // and the steps wrap.
    Prefab* prefab = groups->Groups[static_cast<std::size_t>(_groupIdx)]
                         .List[static_cast<std::size_t>(_templateIdx)]
                         .Get();
    GameObject* look = prefab ? prefab->Instantiate(holder) : nullptr;
    if (!look) {
        Log::Error("Test_AllCharacters: look {} of group {} cannot be made", _templateIdx, _groupIdx);
        return;
    }
    _look.Reset(look);
    _lookTemplate.Reset(prefab);
    look->transform().SetLocalPosition({0, 0, 0});
    for (SpriteRenderer* sprite : look->GetComponentsInChildren<SpriteRenderer>())
        sprite->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);

    const float top = LookTop();
    // The shift is relative: with a wanted height of 3 and a top at 2.5, this object moves up by
    // 0.5.
    if (HeightCalculator* heights = _heightCalculator.Get();
        heights && top != -std::numeric_limits<float>::infinity()) {
        Transform& self = transform();
        const Vector3 at = self.position();
        self.SetPosition({at.x, at.y + (heights->Calculate(_defaultHeight) - top), at.z});
    }
}

void Test_AllCharacters::Update() {
    DebugGui* gui = Gui();
    if (!gui) return;
    const ObjectGroupList* groups = _appearanceGroupTemplates.Get();
    const int groupCount = groups ? static_cast<int>(groups->Groups.size()) : 0;
    for (int g = 0; g < groupCount; ++g)
        if (gui->Button(ResizeGUI("lt", 40, 40 + 130.0f * static_cast<float>(g), 360, 110),
                        fmt::format("Group {}", g)))
            ShowGroup(g);
    gui->Label(ResizeGUI("ct", 0, 40, 900, 110), CurrentName());
    // In "cb" a positive x moves left by half: 700 puts "Prev" 350 design units left of the
    // middle, and -700 puts "Next" as far right.
    if (gui->Button(ResizeGUI("cb", 700, 60, 300, 110), PrevLabel)) Prev();
    gui->Label(ResizeGUI("cb", 0, 60, 300, 110), IndexText());
    if (gui->Button(ResizeGUI("cb", -700, 60, 300, 110), NextLabel)) Next();
}

}  // namespace vk
