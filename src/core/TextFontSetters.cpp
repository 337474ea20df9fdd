// The two setters that follow the language for texts other code writes.

#include "core/LocalizationSystem.h"
#include "core/TextFontSetter.h"
#include "core/TextMeshSetter.h"
#include "engine/base/Log.h"

namespace vk {

VK_REGISTER_TYPE(TextFontSetter, Component);
VK_REGISTER_TYPE(TextMeshSetter, Component);

namespace {
HorizontalAlignment SideOf(const LanguageData& language) {
    return language.IsRtlLanguage ? HorizontalAlignment::Right : HorizontalAlignment::Left;
}
TextLabel* FirstMesh(const Component& owner) {
    for (TextLabel* label : owner.GetComponents<TextLabel>())
        if (label->Form == TextLabelForm::TextMesh) return label;
    return nullptr;
}
}  // namespace

void TextFontSetter::UpdateTextFont() {
    if (!enabled()) return;
    LocalizationSystem* system = LocalizationSystem::GetInstance();
    if (!system) return;
    const LanguageData& language = system->GetCurrentLanguage();
    for (TextLabel* label : GetComponents<TextLabel>()) {
        if (label->Form == TextLabelForm::SimpleText) {
            if (_overrideAlignment) label->Alignment = {SideOf(language), VerticalAlignment::Middle};
            label->FontFamily = language.Font;
        } else if (label->Form == TextLabelForm::InterfaceText) {
            if (_overrideAlignment) label->Alignment = {SideOf(language), VerticalAlignment::Midline};
            // The world font on purpose: these interface texts were made with it.
            label->FontFamily = language.WorldTextFont;
        }
    }
}

void TextMeshSetter::SetText(const std::string& text) {
    _textMesh = FirstMesh(*this);
    if (!_textMesh) {
        Log::Error("{}: no 3D text mesh on this object", DebugName());
        return;
    }
    _textMesh->Text = text;
    UpdateTextFont();
}

void TextMeshSetter::UpdateTextFont() {
    if (!enabled()) return;
    if (!_textMesh) _textMesh = FirstMesh(*this);
    LocalizationSystem* system = LocalizationSystem::GetInstance();
    if (!_textMesh || !system) return;
    const LanguageData& language = system->GetCurrentLanguage();
    if (_overrideAlignment) _textMesh->Alignment.Horizontal = SideOf(language);
    _textMesh->FontFamily = language.Font;
}

}  // namespace vk
