#include "desk/DocumentViewParts.h"

#include "core/Date.h"
#include "core/IAnalyticsManager.h"
#include "core/RunningMode.h"
#include "core/StringNumberConvertor.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/render/SortingGroup.h"

namespace vk {

VK_TYPE(ViewText, ViewText, Ltr, Rtl);
VK_TYPE(ViewLabel, ViewLabel, Ltr, Rtl);
VK_TYPE(ViewTextSets, ViewTextSets, LtrRoot, RtlRoot);
VK_TYPE(ViewPicture, ViewPicture, PictureRoot, GroupLooks, CustomLooks, StoryEditorFace);

void ViewText::Set(const std::string& text) const {
    if (Ltr) Ltr->SetText(text);
    if (Rtl) Rtl->SetText(text);
}

std::string ViewText::Shown(bool rtl) const {
    const Ref<WorldTextRenderer>& shown = rtl && Rtl ? Rtl : Ltr;
    return shown ? shown->text() : std::string();
}

void ViewLabel::SetKey(const std::string& key, MainStoryName story) const {
    if (Ltr) Ltr->SetKey(key, story);
    if (Rtl) Rtl->SetKey(key, story);
}

void ViewTextSets::Show(bool rtl) const {
    if (LtrRoot) LtrRoot->SetActive(!rtl);
    if (RtlRoot) RtlRoot->SetActive(rtl);
}

void ViewTextSets::Hide() const {
    if (LtrRoot) LtrRoot->SetActive(false);
    if (RtlRoot) RtlRoot->SetActive(false);
}

bool ViewPicture::Show(bool isCustomEntrant, bool pictureDiscrepancy, int appearanceGroup,
                       int appearanceId) const {
    Transform* root = PictureRoot.Get();
    if (!root) return false;
    if (root->childCount() > 0) Object::Destroy(&root->GetChild(0)->gameObject());
    const Prefab* look = nullptr;
    bool underTest = RunningMode::Current().IsPlayerStoryUnderTest();
    if (isCustomEntrant && !pictureDiscrepancy) {
        if (underTest) {
            look = StoryEditorFace.Get();
        } else if (CustomLooks) {
            // A look without its own template is reported by the list; the picture stays empty.
            if (const CustomEntrantAppearance* custom = CustomLooks->FindTemplate(appearanceId))
                look = dynamic_cast<const Prefab*>(AssetDatabase::Current().Load(custom->AppearanceTemplate));
        }
    } else if (GroupLooks) {
        // A look number the templates do not have is a data fault: the group's first look stands in.
        const auto& groups = GroupLooks->Groups;
        if (appearanceGroup >= 0 && appearanceGroup < static_cast<int>(groups.size())) {
            const auto& list = groups[static_cast<size_t>(appearanceGroup)].List;
            if (appearanceId >= 0 && appearanceId < static_cast<int>(list.size())) {
                look = list[static_cast<size_t>(appearanceId)].Get();
            } else if (!list.empty()) {
                Log::Error("[Papers] look {} of group {} does not exist; showing the group's first look",
                           appearanceId, appearanceGroup);
                look = list.front().Get();
            }
        } else {
            Log::Error("[Papers] no look templates for the appearance group {}", appearanceGroup);
        }
    }
    if (!look) return false;
    GameObject* picture = look->Instantiate(root);
    if (!picture) return false;
    for (auto* sprite : picture->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    // The picture sorts inside the paper's own group: on the paper's layer, over the page and under its texts
    // (on the booth's entrant layer it would sort under the page and never show).
    auto* group = picture->GetComponent<SortingGroup>();
    if (!group) group = picture->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Papers");
    group->SetSortingOrder(1);
    return true;
}

namespace paper {

LocalizationSystem* System() {
    return LocalizationSystem::GetInstance();
}

bool IsRtl() {
    LocalizationSystem* s = System();
    return s && s->GetCurrentLanguage().IsRtlLanguage;
}

std::string Native(const std::string& text) {
    return StringNumberConvertor::ConvertToNativeLanguage(text);
}

std::string GeneralText(const std::string& key) {
    LocalizationSystem* s = System();
    return s ? s->GetTextByKey(key) : key;
}

std::string StoryText(MainStoryName story, const std::string& key) {
    LocalizationSystem* s = System();
    return s ? s->GetTextByKey(story, key) : key;
}

std::string CountryText(const std::string& countryName) {
    RunningMode mode = RunningMode::Current();
    bool casual = mode.IsCasual || mode.IsEndless();
    std::string prefix = casual ? "RefBook/page-map/countries/" : "countries/";
    return StoryText(mode.StoryName, prefix + countryName);
}

void ReportFailure(const char* view, const std::exception& e) {
    if (IAnalyticsManager* analytics = IAnalyticsManager::Find())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, e.what());
    Log::Error("[Papers] {} could not be filled: {}", view, e.what());
}

std::string DateText(const Date& date) {
    try {
        return date.ToString();
    } catch (const std::invalid_argument& e) {
        Log::Error("[Papers] a paper holds an impossible date: {}", e.what());
        return {};
    }
}

}  // namespace paper

}  // namespace vk
