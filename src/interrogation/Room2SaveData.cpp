/*
 * Turns an accused's chosen answers into newspaper keys, works out which project the next day
 * belongs to, and carries the record to and from JSON text. AddNewspaperKeys fills the record in
 * place and appends to its two lists, so a second call on the same record adds the lines again.
 */
#include "interrogation/Room2SaveData.h"

#include "engine/base/Log.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/TypeRegistry.h"
#include "interrogation/InterrogationProjectData.h"

namespace vk {

VK_TYPE(BoardPictureSaveData, BoardPictureSaveData, ChoosedName, PictureTag);
VK_TYPE(BoardPictureGroupSaveData, BoardPictureGroupSaveData, List);
VK_TYPE(Room2SaveData, Room2SaveData, BoardPictureGroupList, NextAccusedPersonName, CurrentProjectIndex,
        NextDayNewspaperTitleKey, NextDayNewspaperDescriptionKeyList, TwoDayLaterShortHeadLineKeyList);

void Room2SaveData::AddNewspaperKeys(const AccusedDocData& accused) {
    // A special title wins outright; title questions are then not consulted, and the body loop
    // below skips them in either case.
    if (accused.HasSpecialNewspaperTitle) {
        NextDayNewspaperTitleKey = NullableText(accused.SpecialNewspaperTitle);
    } else {
        for (const auto& q : accused.QuestionList) {
            if (!q.IsNewspaperTitle) continue;
            if (const Answer* a = q.ChosenAnswer())
                NextDayNewspaperTitleKey = NullableText(a->NewspaperTextKey);
            // The search ends at the first title question even if it has no chosen answer; the
            // title key then keeps the value it had.
            break;
        }
    }
    for (const auto& q : accused.QuestionList) {
        if (q.IgonorOnNewspaper || q.IsNewspaperTitle) continue;
        if (q.HasNewspaperQuestionKey) NextDayNewspaperDescriptionKeyList.push_back(q.NewspaperQuestionKey);
        const Answer* a = q.ChosenAnswer();
        if (!a) {
            // Every page is answered (or filled by the skip) before the board; a gap is a content fault.
            Log::Error("[Interrogation] the question '{}' of '{}' has no chosen answer", q.QuestionKey,
                       accused.Name);
            continue;
        }
        NextDayNewspaperDescriptionKeyList.push_back(a->NewspaperTextKey);
        if (a->HasEffectOn2DayLater) TwoDayLaterShortHeadLineKeyList.push_back(a->NewspaperTextKey2DayLater);
    }
}

int Room2SaveData::NextProjectIndex(int runningProject, int dayIndex,
                                    const std::vector<int>& slotCountsPerGroup) {
    // With slot counts 3, 2, 4 and project 1 running, slots is 5: day index 4 stays on project 1
    // and day index 5 gives 2. The step is at most one project, and after the last group the
    // result equals the group count.
    int slots = 0;
    for (int k = 0; k <= runningProject && k < static_cast<int>(slotCountsPerGroup.size()); ++k)
        slots += slotCountsPerGroup[k];
    return dayIndex >= slots ? runningProject + 1 : runningProject;
}

std::string Room2SaveData::ToJson() const {
    return JsonConverter::Serialize(*this);
}

std::optional<Room2SaveData> Room2SaveData::FromJson(const std::string& text, const std::string& where) {
    if (text.empty()) {
        Log::Error("[Interrogation] no \"{}\" record in {}", Room2Key, where);
        return std::nullopt;
    }
    // Only decoding errors become nullopt; other exceptions pass through to the caller.
    try {
        return JsonConverter::Deserialize<Room2SaveData>(text, where);
    } catch (const JsonDecodeError& e) {
        Log::Error("[Interrogation] the \"{}\" record in {} cannot be read: {}", Room2Key, where, e.what());
        return std::nullopt;
    }
}

}  // namespace vk
