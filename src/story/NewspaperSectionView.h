#pragma once
// One article of the morning newspaper: its title and text printed once the page layout has settled, the
// article's frame fitted to them, and the handwritten note with its red lines when the article has one.

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "story/DailyNewspaperContent.h"

namespace vk {

class NewspaperSectionView : public Component {
    VK_REFLECTABLE;

public:
    NewspaperSectionView() = default;
    NewspaperSectionView(const NewspaperSectionView&) = default;

    // Prints the article (its routine waits two frames first).
    void Initialize(const NewspaperSection& section);
    Routine RenderRoutine(NewspaperSection section);
    // The key's text in the running story's texts, formatted with the arguments (none on a newspaper: a
    // doubled brace prints as one).
    static std::string GetTextByKey(const std::string& key, const std::vector<std::string>& args = {});

    // The space an article's frame keeps around its two texts.
    static constexpr float FrameMargin = 10;

    Ref<UIText> _titleText;
    Ref<UIText> _descriptionText;
    std::vector<Ref<GameObject>> _redLineList;
    Ref<UIText> _handWritting;
    Ref<RectTransform> _rootRectTransform;
    bool _ignoreTitleHeight = false;
    bool _ignoreDescriptionHeight = false;

    struct WaitFor {
        static Routine Frames(int count);
    };

protected:
    void OnEnable() override;

private:
    std::optional<NewspaperSection> _pendingSection;  // printed when the article is switched on
};

}  // namespace vk
