/*
 * Fills the visible pieces of a paper: a text or label goes to both of its direction elements, one
 * element set is switched on, and the holder's picture is built under its root. The struct methods
 * skip references that are not set, so a template may leave elements out. A picture comes from the
 * booth's generated look, from a custom or story editor prefab, or from a group's list, and is
 * then fitted into the paper. The functions in the paper namespace keep no state: they ask for the
 * language and the running mode when called.
 */
#include "desk/DocumentViewParts.h"

#include "booth/ApearanceGenerator.h"
#include "booth/AppearanceEntrant.h"
#include "booth/MyGameManager.h"
#include "contracts/ICharParentWorld3DRenderer.h"
#include "core/Date.h"
#include "core/IAnalyticsManager.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/StringNumberConvertor.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SortingGroup.h"

namespace vk {

VK_TYPE(ViewText, ViewText, Ltr, Rtl);
VK_TYPE(ViewLabel, ViewLabel, Ltr, Rtl);
VK_TYPE(ViewTextSets, ViewTextSets, LtrRoot, RtlRoot);
VK_TYPE(ViewPicture, ViewPicture, PictureRoot, GroupLooks, CustomLooks, StoryEditorFace);

// Both elements are written whatever the language is, so switching the visible set with
// ViewTextSets::Show needs no second fill.
void ViewText::Set(const std::string& text) const {
    if (Ltr) Ltr->SetText(text);
    if (Rtl) Rtl->SetText(text);
}

// The right-to-left element is read only when it is asked for and present; otherwise the
// left-to-right text is returned, even with rtl set.
std::string ViewText::Shown(bool rtl) const {
    const Ref<WorldTextRenderer>& shown = rtl && Rtl ? Rtl : Ltr;
    return shown ? shown->text() : std::string();
}

void ViewLabel::SetKey(const std::string& key, MainStoryName story) const {
    if (Ltr) Ltr->SetKey(key, story);
    if (Rtl) Rtl->SetKey(key, story);
}

// The two roots are handled apart: a template with only LtrRoot shows neither set when rtl is
// true.
void ViewTextSets::Show(bool rtl) const {
    if (LtrRoot) LtrRoot->SetActive(!rtl);
    if (RtlRoot) RtlRoot->SetActive(rtl);
}

void ViewTextSets::Hide() const {
    if (LtrRoot) LtrRoot->SetActive(false);
    if (RtlRoot) RtlRoot->SetActive(false);
}

namespace {

// The picture a paper's look needs: visible only inside the paper's mask, sorted inside the paper's own group
// (on the paper's layer, over the page and under its texts; on the booth's entrant layer it would sort under
// the page and never show).
void FitIntoPaper(GameObject& picture) {
    for (auto* sprite : picture.GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    // A look that already carries a sorting group keeps it and just gets the paper's layer and
    // order.
    auto* group = picture.GetComponent<SortingGroup>();
    if (!group) group = picture.AddComponent<SortingGroup>();
    group->SetSortingLayerName("Papers");
    group->SetSortingOrder(1);
}

// The sea-border passport shows the entrant's own generated look, or for a wrong picture somebody else's,
// without the extras a passport photo leaves out. Null when the booth has no generated look for him.
GameObject* SeaBorderPassportPicture(Transform& root, bool pictureDiscrepancy, int appearanceGroup) {
    const MyGameManager* booth = MyGameManager::GetInstance();
    GameObject* entrant = booth ? booth->CurrentEntrantObj() : nullptr;
    AppearanceEntrant* appearance =
        entrant ? entrant->GetComponentInChildren<AppearanceEntrant>(true) : nullptr;
    GameObject* own = appearance ? appearance->EntrantAppearance() : nullptr;
    // This test comes before the choice below, so somebody else's picture also needs the entrant
    // to have a generated look of his own. Null sends ViewPicture::Show on to its templates.
    if (!own || !own->GetComponentInChildren<ApearanceGenerator>(true)) return nullptr;
    GameObject* picture = pictureDiscrepancy
                              ? appearance->GenerateDiscrepancyPictureApearanceObj(
                                    static_cast<EntrantAppearanceGroup>(appearanceGroup), &root)
                              : GameObject::Instantiate(*own, &root, false);
    if (!picture) return nullptr;
    // The picture has to sit at the root's own place and size, whatever offset or scale the copied
    // look had in the booth.
    picture->transform().SetLocalPosition({0, 0, 0});
    picture->transform().SetLocalScale({1, 1, 1});
    if (auto* face = picture->GetComponentInChildren<ApearanceGenerator>(true))
        face->HideExtraElementForPassportPicture();
    // The copy of the look in the window carries its fade: the photo is fully drawn.
    for (auto* sprite : picture->GetComponentsInChildren<SpriteRenderer>(true)) {
        Color c = sprite->color();
        c.a = 1;
        sprite->SetColor(c);
    }
    return picture;
}

}  // namespace

bool ViewPicture::Show(bool isCustomEntrant, bool pictureDiscrepancy, int appearanceGroup, int appearanceId,
                       const std::shared_ptr<const FaceInfoSaveData>& designedFace,
                       bool seaBorderPassport) const {
    Transform* root = PictureRoot.Get();
    if (!root) return false;
    // Just the first child is removed, so the root is meant to hold one picture. This happens
    // before a new look is found: when the call then returns false, the old picture is gone as
    // well.
    if (root->childCount() > 0) Object::Destroy(&root->GetChild(0)->gameObject());
    const Prefab* look = nullptr;
    bool underTest = RunningMode::Current().IsPlayerStoryUnderTest();
    // A custom entrant with his right picture skips this step; one with a wrong picture takes it.
    // When no generated picture can be made, control falls through to the templates below.
    if (seaBorderPassport && !(isCustomEntrant && !pictureDiscrepancy))
        if (GameObject* picture = SeaBorderPassportPicture(*root, pictureDiscrepancy, appearanceGroup)) {
            FitIntoPaper(*picture);
            return true;
        }
    // A custom entrant with a wrong picture does not enter here; he gets a group look chosen by
    // appearanceGroup and appearanceId.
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
        // Both numbers are checked before indexing. In a group of 3 looks, number 3 is logged and
        // look 0 is shown; an empty group leaves the look null and the method returns false.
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
    if (underTest && isCustomEntrant && designedFace)
        if (auto* face = picture->GetComponentInChildren<ICharParentWorld3DRenderer>(true))
            face->Init(designedFace, 1);
    FitIntoPaper(*picture);
    return true;
}

namespace paper {

LocalizationSystem* System() {
    return LocalizationSystem::GetInstance();
}

// Without a localization system the papers count as left to right.
bool IsRtl() {
    LocalizationSystem* s = System();
    return s && s->GetCurrentLanguage().IsRtlLanguage;
}

std::string Native(const std::string& text) {
    return StringNumberConvertor::ConvertToNativeLanguage(text);
}

// Without a localization system the key itself is returned, so the paper shows the key and not a
// blank.
std::string GeneralText(const std::string& key) {
    LocalizationSystem* s = System();
    return s ? s->GetTextByKey(key) : key;
}

std::string StoryText(MainStoryName story, const std::string& key) {
    LocalizationSystem* s = System();
    return s ? s->GetTextByKey(story, key) : key;
}

// The running story is passed in both cases; only the prefix differs. For a country "X" the key is
// "RefBook/page-map/countries/X" in casual or endless mode and "countries/X" otherwise.
std::string CountryText(const std::string& countryName) {
    RunningMode mode = RunningMode::Current();
    bool casual = mode.IsCasual || mode.IsEndless();
    std::string prefix = casual ? "RefBook/page-map/countries/" : "countries/";
    return StoryText(mode.StoryName, prefix + countryName);
}

// The analytics service is optional; the log line is written with or without it.
void ReportFailure(const char* view, const std::exception& e) {
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, e.what());
    Log::Error("[Papers] {} could not be filled: {}", view, e.what());
}

// An impossible date becomes an empty text, so the view can go on filling its other fields.
// Exceptions other than std::invalid_argument still reach the caller.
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
