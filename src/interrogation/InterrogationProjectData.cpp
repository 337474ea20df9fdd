/*
 * Registers the dossier data types for reflection and holds the lookups over them: text and
 * template by language, the chosen answer of a question, and projects and accused by name. Choices
 * live as flags inside the answers themselves, so Choose changes the question data in place and
 * ChosenAnswer reads it back. The searches take the first match and skip empty references.
 */
#include "interrogation/InterrogationProjectData.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

using LanguageString = MultiLanguageString::LanguageString;
using AccusedQuestion = AccusedDocData::Question;

VK_TYPE(LanguageString, LanguageString, Language, String);
VK_TYPE(MultiLanguageString, MultiLanguageString, LanguageStringList);
VK_TYPE(LanguageTemplate, LanguageTemplate, Language, Template);
VK_TYPE(MultiLanguageTemplate, MultiLanguageTemplate, LanguageTemplateList);
VK_TYPE(Answer, Answer, AnswerKey, NewspaperTextKey, HasEffectOn2DayLater, NewspaperTextKey2DayLater,
        IsCorrect, IsChoosen);
VK_TYPE(AccusedQuestion, AccusedQuestion, QuestionKey, IgonorOnNewspaper, IsNewspaperTitle,
        HasNewspaperQuestionKey, NewspaperQuestionKey, AnswerList);
VK_TYPE(AccusedDocData, Asset, PictureOnDoc, BulbDistance, Name, IsConfidential, Colabrators, Height, Weight,
        HairColor, SkinColor, IDNumber, Description, ChargedWithPagesTemplate, ItemTemplateList,
        HasSpecialNewspaperTitle, SpecialNewspaperTitle, QuestionList, FinalConversation, TimeInMinutes);
VK_TYPE(InterrogationProjectData, Asset, ProjectName, AccusedDocDataList);
VK_TYPE(AllInterrogationProjectData, Asset, InterrogationProjectDataList);

namespace {

// The entry of the current language, else the English one; a list without either is a content fault.
template <typename Entry>
const Entry* ForCurrentLanguage(const std::vector<Entry>& entries, const char* what) {
    const LanguageType current = CurrentLanguageType();
    const Entry* english = nullptr;
    // The first English entry is remembered while the search goes on, because a later entry may
    // still match the current language. With French current and a list of English and German, the
    // result is English.
    for (const Entry& e : entries) {
        if (e.Language == current) return &e;
        if (!english && e.Language == LanguageType::English) english = &e;
    }
    if (!english)
        Log::Error("[Interrogation] {} has no entry for the current language nor for English", what);
    return english;
}

}  // namespace

std::string MultiLanguageString::GetString() const {
    // The pointer is null when neither language is present, and the caller then gets an empty
    // string.
    const LanguageString* e = ForCurrentLanguage(LanguageStringList, "a text of the dossier");
    return e ? e->String : std::string();
}

Prefab* MultiLanguageTemplate::GetTemplate() const {
    const LanguageTemplate* e = ForCurrentLanguage(LanguageTemplateList, "a template of the dossier");
    return e ? e->Template.Get() : nullptr;
}

// Null means the question is unanswered. The pointer refers into AnswerList, so it must not be
// kept across changes to that list.
const Answer* AccusedDocData::Question::ChosenAnswer() const {
    for (const Answer& a : AnswerList)
        if (a.IsChoosen) return &a;
    return nullptr;
}

void AccusedDocData::Question::Choose(int answerIdx) {
    // Clearing comes first, so at most one answer stays chosen. An index out of range, such as -1
    // or 3 with three answers, just removes the choice.
    for (Answer& a : AnswerList) a.IsChoosen = false;
    if (answerIdx >= 0 && answerIdx < static_cast<int>(AnswerList.size()))
        AnswerList[answerIdx].IsChoosen = true;
}

int InterrogationProjectData::IndexOfAccused(const std::string& name) const {
    // An empty slot is passed over but still counts: with an empty slot 0 and the wanted name in
    // slot 1, the result is 1.
    for (std::size_t i = 0; i < AccusedDocDataList.size(); ++i)
        if (const AccusedDocData* a = AccusedDocDataList[i].Get(); a && a->Name == name)
            return static_cast<int>(i);
    return -1;
}

AccusedDocData* InterrogationProjectData::FindAccused(const std::string& name) const {
    int i = IndexOfAccused(name);
    return i < 0 ? nullptr : AccusedDocDataList[i].Get();
}

std::vector<std::string> AllInterrogationProjectData::GetAllProjectName() const {
    // The leading empty name shifts the positions: for projects A and B the result is "", A, B, so
    // A is at 1 here but at 0 in the project list.
    std::vector<std::string> names{""};
    for (const auto& p : InterrogationProjectDataList)
        if (p) names.push_back(p->ProjectName);
    return names;
}

std::vector<std::string> AllInterrogationProjectData::GetAllAccusedPersonName(
    const std::string& projectName) const {
    std::vector<std::string> names{""};
    for (const auto& p : InterrogationProjectDataList) {
        if (!p || p->ProjectName != projectName) continue;
        for (const auto& a : p->AccusedDocDataList)
            if (a) names.push_back(a->Name);
        // Stops at the first project of that name; a later one with the same name adds nothing. An
        // unknown project leaves just the empty entry.
        break;
    }
    return names;
}

}  // namespace vk
