#pragma once
// The pieces the paper views are made of: a shown value with its left-to-right and right-to-left elements, a
// localized label likewise, the two element sets switched by the current language, and the lookups every
// view makes (texts, native digits, country names, the holder's picture).

#include <memory>
#include <string>
#include <vector>

#include "booth/CustomEntrantAppearanceList.h"
#include "core/Date.h"
#include "core/LocalizationSystem.h"
#include "core/MainStoryName.h"
#include "core/SpriteLists.h"
#include "core/TextView.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

struct FaceInfoSaveData;

// One value of a paper, shown on both element sets (only the active set is seen).
struct ViewText {
    Ref<WorldTextRenderer> Ltr;
    Ref<WorldTextRenderer> Rtl;
    void Set(const std::string& text) const;
    // The text the player sees in the current direction (empty when the element is missing).
    std::string Shown(bool rtl) const;
};

// One label of a paper whose key the view chooses.
struct ViewLabel {
    Ref<TextView> Ltr;
    Ref<TextView> Rtl;
    void SetKey(const std::string& key, MainStoryName story) const;
};

// The two element sets; one is switched on by the language's direction.
struct ViewTextSets {
    Ref<GameObject> LtrRoot;
    Ref<GameObject> RtlRoot;
    void Show(bool rtl) const;
    // Both off: the older plain elements of a template are used instead.
    void Hide() const;
};

// The holder's picture on a passport or an ID card: the look templates and where the picture goes.
struct ViewPicture {
    Ref<Transform> PictureRoot;
    Ref<ObjectGroupList> GroupLooks;
    Ref<CustomEntrantAppearanceList> CustomLooks;
    Ref<Prefab> StoryEditorFace;
    // Replaces the picture under the root with the chosen look; false when no look could be built.
    // During a story test play a custom entrant's designed face is drawn on the story editor's face.
    bool Show(bool isCustomEntrant, bool pictureDiscrepancy, int appearanceGroup, int appearanceId,
              const std::shared_ptr<const FaceInfoSaveData>& designedFace = {},
              bool seaBorderPassport = false) const;
};

namespace paper {

// Whether the current language is written right to left.
bool IsRtl();
// Latin digits in the current language's own digits.
std::string Native(const std::string& text);
std::string GeneralText(const std::string& key);
std::string StoryText(MainStoryName story, const std::string& key);
// A country's name as the papers write it: the map key in casual and endless mode, else the story's.
std::string CountryText(const std::string& countryName);
// Sends a view's failure to the analytics service and logs it; the paper stays as far as it was filled.
void ReportFailure(const char* view, const std::exception& e);
std::string DateText(const Date& date);

}  // namespace paper

}  // namespace vk
