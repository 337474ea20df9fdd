// The two setters that follow the language for texts other code writes.

#include "core/LocalizationSystem.h"
#include "core/TextFontSetter.h"
#include "core/TextMeshSetter.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TextFontSetter, Component, _overrideAlignment);
VK_TYPE(TextMeshSetter, Component, _overrideAlignment, _textMesh);
VK_METHODS(TextFontSetter, UpdateTextFont);
VK_METHODS(TextMeshSetter, SetText, UpdateTextFont);

namespace {
HorizontalAlignment SideOf(const LanguageData& language) {
    return language.IsRtlLanguage ? HorizontalAlignment::Right : HorizontalAlignment::Left;
}
// Returns the first label of the TextMesh form in component order, or null when there is none, so
// both callers test the result.
TextLabel* FirstMesh(const Component& owner) {
    for (TextLabel* label : owner.GetComponents<TextLabel>())
        if (label->labelForm() == TextLabelForm::TextMesh) return label;
    return nullptr;
}
}  // namespace

// Works on each simple or interface label of the object and skips other forms. It does not listen
// for language changes, so a label already set keeps its font until this is called again.
void TextFontSetter::UpdateTextFont() {
    if (!enabled()) return;
    LocalizationSystem* system = LocalizationSystem::GetInstance();
    if (!system) return;
    const LanguageData& language = system->GetCurrentLanguage();
    for (TextLabel* label : GetComponents<TextLabel>()) {
        const TextLabelForm form = label->labelForm();
        if (form != TextLabelForm::SimpleText && form != TextLabelForm::InterfaceText) continue;
        const bool simple = form == TextLabelForm::SimpleText;
        // Starts from the label's current properties, so those not set below go back unchanged.
        TextLabelProperties properties = label->labelProperties();
        if (_overrideAlignment)
            properties.Alignment = {SideOf(language),
                                    simple ? VerticalAlignment::Middle : VerticalAlignment::Midline};
        // The world font on the interface text on purpose: these texts were made with it.
        properties.FontFamily = simple ? language.Font : language.WorldTextFont;
        label->SetLabelProperties(properties);
    }
}

// Searches for the mesh on each call, replacing the stored one. The text is written even while the
// component is disabled or no localization system exists; only the font step checks for those.
void TextMeshSetter::SetText(const std::string& text) {
    _textMesh = FirstMesh(*this);
    if (!_textMesh) {
        Log::Error("{}: no 3D text mesh on this object", DebugName());
        return;
    }
    _textMesh->SetLabelText(text);
    UpdateTextFont();
}

void TextMeshSetter::UpdateTextFont() {
    if (!enabled()) return;
    // Enabling can come before the first SetText, when no mesh has been stored yet.
    if (!_textMesh) _textMesh = FirstMesh(*this);
    LocalizationSystem* system = LocalizationSystem::GetInstance();
    if (!_textMesh || !system) return;
    const LanguageData& language = system->GetCurrentLanguage();
    TextLabelProperties properties = _textMesh->labelProperties();
    // Only the horizontal side follows the language; the mesh keeps its vertical alignment, unlike
    // the labels in TextFontSetter.
    if (_overrideAlignment) properties.Alignment.Horizontal = SideOf(language);
    properties.FontFamily = language.Font;
    _textMesh->SetLabelProperties(properties);
}

}  // namespace vk
