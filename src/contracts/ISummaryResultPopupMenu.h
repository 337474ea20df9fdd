#pragma once
// The day selection's popup for a day already played: its account, the family members alive, the savings
// and the apartment class the day ended with. The economy's SummaryResultPopupMenu implements it; the day
// selection holds it in a reference wired in the scene.

#include <string>

namespace vk {

class ISummaryResultPopupMenu {
public:
    virtual ~ISummaryResultPopupMenu() = default;

    virtual void Initialize(const std::string& summaryText, int livingMemberCount, int creditValue,
                            int classId) = 0;
    virtual void ShowPopUp() = 0;
    virtual void HidePopUp() = 0;
};

}  // namespace vk
