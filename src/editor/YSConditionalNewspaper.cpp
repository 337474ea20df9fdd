/*
 * Copies text between eight input fields and one newspaper record. Boxes pairs each field with the
 * address of its string, and both directions walk that table, so a further text needs a pair there
 * and a larger array. Bind sets the record first; while it is null, neither direction does
 * anything.
 */
#include "editor/YSConditionalNewspaper.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSConditionalNewspaper, Component, MainTitle, MainDescription, SubTitle1, SubDescription1, SubTitle2,
        SubDescription2, SubTitle3, SubDescription3);

std::array<std::pair<InputField*, std::string*>, 8> YSConditionalNewspaper::Boxes(
    ConditionalNewspaperSaveData& record) const {
    return {{{MainTitle.Get(), &record.MainTitle},
             {MainDescription.Get(), &record.MainDescription},
             {SubTitle1.Get(), &record.SubTitle1},
             {SubDescription1.Get(), &record.SubDescription1},
             {SubTitle2.Get(), &record.SubTitle2},
             {SubDescription2.Get(), &record.SubDescription2},
             {SubTitle3.Get(), &record.SubTitle3},
             {SubDescription3.Get(), &record.SubDescription3}}};
}

void YSConditionalNewspaper::Bind(ConditionalNewspaperSaveData* record, int position) {
    (void)position;
    NewspaperData = record;
    UpdateUI();
}

void YSConditionalNewspaper::UpdateUI() {
    if (!NewspaperData) return;
    for (auto [box, text] : Boxes(*NewspaperData))
        if (InputField* field = box) field->SetTextWithoutNotify(*text);
}

// A field with no reference is skipped, which leaves its text in the record as it was.
void YSConditionalNewspaper::SaveInputFields() {
    if (!NewspaperData) return;
    for (auto [box, text] : Boxes(*NewspaperData))
        if (InputField* field = box) *text = field->text();
}

}  // namespace vk
