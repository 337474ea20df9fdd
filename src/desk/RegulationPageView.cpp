/*
 * Puts a regulation page's data into its text components. RegulationPageView::Render chooses title
 * and description by running mode, hands them to the SectionView at the same index, and for a
 * wanted page then passes the persons on to the IWantedPage component on the same object.
 * SectionView picks which pair of labels receives the texts. The newspaper page works apart from
 * this and fills in its name when enabled.
 */
#include "desk/RegulationPageView.h"

#include "contracts/IWantedPage.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/Variables.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"

namespace vk {

VK_TYPE(SectionView, Component, isRtlText3D, isRichText3D, _titleRtlText3D, _descriptionRtlText3D,
        _titleRichText3D, _descriptionRichText3D, _titleTextMesh, _descriptionTextMesh);
VK_TYPE(RegulationPageView, Component, _regulationPageType, _sections);
VK_TYPE(RegulationPageNewsPaper, Component, _newspaperNameText);
VK_TYPE_NO_FIELDS(RuleText, Component);

namespace {

std::string Text(MainStoryName scope, const std::string& key) {
    // An empty key gives an empty text without a lookup, so a section may leave out its title or
    // description.
    if (key.empty()) return {};
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->GetTextByKey(scope, key) : std::string();
}

void Write(const Ref<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.Get()) l->SetLabelText(text);
}

}  // namespace

void SectionView::Render(const std::string& title, const std::string& description) {
    // The right-to-left flag wins if both are set; with neither set, the plain mesh pair is used.
    // The other pairs keep their old texts.
    if (isRtlText3D) {
        Write(_titleRtlText3D, title);
        Write(_descriptionRtlText3D, description);
    } else if (isRichText3D) {
        Write(_titleRichText3D, title);
        Write(_descriptionRichText3D, description);
    } else {
        Write(_titleTextMesh, title);
        Write(_descriptionTextMesh, description);
    }
}

std::string RegulationPageView::CasualDocumentLineKey(int day) {
    // The limits are inclusive and checked in rising order: index 2 still needs just the passport,
    // 3 to 20 add the ID supplement, 21 to 30 the entry permit, and 31 onward the work pass.
    if (day <= 2) return "casual/regulation/passport_needed";
    if (day <= 20) return "casual/regulation/passport_idsupplement_needed";
    if (day <= 30) return "casual/regulation/passport_idsupplement_entrypermit_needed";
    if (day <= 10000) return "casual/regulation/passport_idsupplement_entrypermit_workpass_needed";
    return {};
}

void RegulationPageView::Render(const RegulationPageData& data, const IntVariable* dayNumber) {
    // A missing day variable counts as index 0; the day matters here only to the casual branch.
    const int day = dayNumber ? dayNumber->Value : 0;
    const RunningMode mode = RunningMode::Current();
    for (std::size_t i = 0; i < data.Sections.size(); ++i) {
        const PageSectionData* section = data.Sections[i].Get();
        // The view at this index then keeps its old texts, and later sections still go to their
        // own index instead of moving up.
        if (!section) continue;
        std::string title, description;
        if (mode.IsPlayerStoryUnderTest()) {
            // In a player story these fields hold the texts themselves, so they are shown without
            // a lookup.
            title = section->TitleKey;
            description = section->DescriptionKey;
        } else if (mode.IsCasual) {
            title = Text(MainStoryName::Casual, section->TitleKey);
            description = Text(MainStoryName::Casual, section->DescriptionKey) + "\n\n";
            if (const std::string line = CasualDocumentLineKey(day); !line.empty())
                description += Text(MainStoryName::Casual, line);
        } else if (mode.IsEndless()) {
            title = Text(MainStoryName::Casual, section->TitleKey);
            // Endless mode ignores the section's own description and asks for the full set of
            // papers whatever the day.
            description = Text(MainStoryName::Casual,
                               "casual/regulation/passport_idsupplement_entrypermit_workpass_needed");
        } else {
            // The lookup uses the story stored in the section, which need not be the running one,
            // so a section can draw on shared texts.
            title = Text(section->MainStoryName(), section->TitleKey);
            description = Text(section->MainStoryName(), section->DescriptionKey);
        }
        // Sections beyond the number of views are not shown; views beyond the number of sections
        // keep their texts.
        if (i < _sections.size())
            if (SectionView* view = _sections[i].Get()) view->Render(title, description);
    }
    if (data.RegulationPageType != ::vk::RegulationPageType::Wanted) return;
    auto* wanted = GetComponent<IWantedPage>();
    if (!wanted) {
        Log::Error("The wanted page {} has no wanted bulletin to draw", DebugName());
        return;
    }
    // The lists are passed as pointers into the page data, not as copies made here; without custom
    // persons both pointers are null.
    if (data.HasCustomApearnces)
        wanted->RenderWantedPersons(true, &data.WantedCustomApearnces, &data.LocalizedWantedCustomNames());
    else
        wanted->RenderWantedPersons(false, nullptr, nullptr);
}

void RegulationPageNewsPaper::OnEnable() {
    // The key is the same for all stories; the running story's name as scope is what selects its
    // newspaper.
    Write(_newspaperNameText, Text(RunningMode::Current().StoryName, "newspaper/common/name"));
}

}  // namespace vk
