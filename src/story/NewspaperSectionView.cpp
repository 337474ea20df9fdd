#include "story/NewspaperSectionView.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(NewspaperSectionView, Component, _titleText, _descriptionText, _redLineList, _handWritting,
        _rootRectTransform, _ignoreTitleHeight, _ignoreDescriptionHeight);

namespace {

void SetLabel(UIText* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void NewspaperSectionView::Initialize(const NewspaperSection& section) {
    // The page is printed as its section opens, when the article itself is not switched on yet: it prints
    // as soon as it is.
    if (!gameObject().activeInHierarchy()) {
        _pendingSection = section;
        return;
    }
    _pendingSection.reset();
    StartRoutine(RenderRoutine(section));
}

void NewspaperSectionView::OnEnable() {
    if (!_pendingSection) return;
    NewspaperSection section = std::move(*_pendingSection);
    _pendingSection.reset();
    StartRoutine(RenderRoutine(std::move(section)));
}

Routine NewspaperSectionView::WaitFor::Frames(int count) {
    while (count > 0) {
        co_await NextFrame();
        --count;
    }
}

std::string NewspaperSectionView::GetTextByKey(const std::string& key, const std::vector<std::string>& args) {
    if (key.empty()) return {};  // an article left empty by its data
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    const std::string text = texts ? texts->GetTextByKey(RunningMode::Current().StoryName, key) : key;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& arg : args) store.push_back(arg);
    try {
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& error) {
        // A text that asks for an argument the page does not give is printed as written.
        Log::Error("[Newspaper] the text of '{}' cannot be formatted: {}", key, error.what());
        return text;
    }
}

Routine NewspaperSectionView::RenderRoutine(NewspaperSection section) {
    // The page layout settles first, so that the heights measured below are final.
    co_await WaitFor::Frames(2);

    if (RunningMode::Current().IsPlayerStoryUnderTest()) {
        // A player story's articles are its author's own texts.
        SetLabel(_titleText.Get(), section.Title);
        SetLabel(_descriptionText.Get(), section.Description);
    } else {
        SetLabel(_titleText.Get(), GetTextByKey(section.Title));
        SetLabel(_descriptionText.Get(), GetTextByKey(section.Description));
    }

    if (RectTransform* frame = _rootRectTransform.Get()) {
        const float title = _ignoreTitleHeight || !_titleText ? 0 : _titleText->preferredHeight();
        const float description =
            _ignoreDescriptionHeight || !_descriptionText ? 0 : _descriptionText->preferredHeight();
        frame->SetSizeDelta({frame->sizeDelta().x, title + description + FrameMargin});
    }

    for (const Ref<GameObject>& line : _redLineList)
        if (GameObject* shown = line.Get()) shown->SetActive(section.HasHandwriting);
    if (UIText* note = _handWritting.Get()) {
        note->gameObject().SetActive(section.HasHandwriting);
        if (section.HasHandwriting) note->SetText(GetTextByKey(section.Handwriting));
    }
}

}  // namespace vk
