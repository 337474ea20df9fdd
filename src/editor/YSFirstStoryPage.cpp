/*
 * Shows one intro page in a row and lets the user edit its text and step through the pictures on
 * offer. Bind attaches the row to a record it does not own and redraws it. A picture choice goes
 * into the record at once, by sprite name, while typed text waits in the input field until
 * SaveInputFields.
 */
#include "editor/YSFirstStoryPage.h"

#include "editor/YSFirstStoryManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace vk {

VK_TYPE(YSFirstStoryPage, Component, PageNumberText, ImageNumberText, InputText, Image, _pageImageDatabase);
VK_METHODS(YSFirstStoryPage, PrevBtnClicked, NextBtnClicked, RemoveBtnClicked);

int YSFirstStoryPage::PictureCount() const {
    const PageImageDatabase* pictures = _pageImageDatabase.Get();
    return pictures ? static_cast<int>(pictures->Sprites.size()) : 0;
}

const vk::Sprite* YSFirstStoryPage::Picture(int idx) const {
    // A missing database counts as zero pictures, so this check also guards the access below. An
    // empty slot within the range gives null too.
    if (idx < 0 || idx >= PictureCount()) return nullptr;
    return _pageImageDatabase->Sprites[static_cast<std::size_t>(idx)].Get();
}

int YSFirstStoryPage::FindPicture(const std::string& name) const {
    for (int i = 0; i < PictureCount(); ++i)
        if (const vk::Sprite* sprite = Picture(i); sprite && sprite->name() == name) return i;
    return -1;
}

FirstStoryPageSaveData YSFirstStoryPage::NewPage() const {
    FirstStoryPageSaveData page;
    if (const vk::Sprite* first = Picture(0)) page.SpriteName = first->name();
    return page;
}

void YSFirstStoryPage::Bind(FirstStoryPageSaveData* record, int position) {
    // Compared before the fields are overwritten. Binding the same record at the same place keeps
    // _imageIdx, which may be on an empty slot or a second picture of the same name, where a
    // search would move it back.
    const bool rebound = record != FSPageData || position != _pageNumber;
    FSPageData = record;
    _pageNumber = position;
    // A page whose picture is no longer offered keeps the row's previous place in the list.
    if (FSPageData && rebound)
        if (const int found = FindPicture(FSPageData->SpriteName); found >= 0) _imageIdx = found;
    UpdateUI();
}

void YSFirstStoryPage::UpdateUI() {
    if (FSPageData) {
        if (InputField* field = InputText.Get()) field->SetTextWithoutNotify(FSPageData->Text);
        if (::vk::Image* picture = Image.Get()) {
            const int found = FindPicture(FSPageData->SpriteName);
            // A name that is not found blanks and disables the image but stays in the record.
            picture->sprite = found >= 0 ? Picture(found)->reference : std::string();
            picture->SetEnabled(found >= 0);
        }
    }
    // Positions count from zero, so position 0 reads "Page 1 Text:".
    const std::string number = std::to_string(_pageNumber + 1);
    if (UIText* label = PageNumberText.Get()) label->SetText("Page " + number + " Text:");
    if (UIText* label = ImageNumberText.Get()) label->SetText("Page " + number + " Image:");
}

void YSFirstStoryPage::SaveInputFields() {
    if (!FSPageData) return;
    if (InputField* field = InputText.Get()) FSPageData->Text = field->text();
}

void YSFirstStoryPage::ShowPicture(int idx) {
    // The index moves even onto an empty slot, which leaves record and image alone; otherwise the
    // next click would try that same slot again.
    _imageIdx = idx;
    const vk::Sprite* sprite = Picture(idx);
    if (!sprite) return;
    if (FSPageData) FSPageData->SpriteName = sprite->name();
    if (::vk::Image* picture = Image.Get()) {
        picture->sprite = sprite->reference;
        picture->SetEnabled(true);
    }
}

void YSFirstStoryPage::PrevBtnClicked() {
    // Wraps round: with four pictures, 0 steps back to 3, and NextBtnClicked goes from 3 to 0.
    if (const int count = PictureCount(); count > 0) ShowPicture(_imageIdx <= 0 ? count - 1 : _imageIdx - 1);
}

void YSFirstStoryPage::NextBtnClicked() {
    if (const int count = PictureCount(); count > 0) ShowPicture(_imageIdx >= count - 1 ? 0 : _imageIdx + 1);
}

void YSFirstStoryPage::RemoveBtnClicked() {
    if (YSFirstStoryManager* pages = YSFirstStoryManager::GetInstance(); pages && FSPageData)
        pages->RemoveFSPage(FSPageData->PageNumber, &gameObject());
}

}  // namespace vk
