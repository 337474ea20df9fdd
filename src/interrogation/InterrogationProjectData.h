#pragma once
// The interrogation room's authored content: the projects (cases) worked through in list order, each an
// ordered list of accused persons with their dossier, clipboard questions and answers, and the texts kept
// once per language. Only `Answer::IsChoosen` changes while the game runs: the clipboard marks the answer
// picked for each question, and the day record reads those marks.

#include <string>
#include <vector>

#include "contracts/ConversationMessageList.h"
#include "core/AssetBaseSingleton.h"
#include "core/LanguageType.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"

namespace vk {

// A text written once per language (the dossier's description).
struct MultiLanguageString {
    struct LanguageString {
        vk::LanguageType Language = vk::LanguageType::English;
        std::string String;
    };
    std::vector<LanguageString> LanguageStringList;

    // The current language's text; the English one when the current language has none, else empty (logged).
    std::string GetString() const;
};

// An object template made once per language (the dossier's charged-with pages).
struct LanguageTemplate {
    vk::LanguageType Language = vk::LanguageType::English;
    Ref<Prefab> Template;
};

struct MultiLanguageTemplate {
    std::vector<LanguageTemplate> LanguageTemplateList;

    // The current language's template; the English one when the current language has none, else null
    // (logged).
    Prefab* GetTemplate() const;
    const std::vector<LanguageTemplate>& GetLanguageTemplateList() const { return LanguageTemplateList; }
};

struct Answer {
    std::string AnswerKey;
    std::string NewspaperTextKey;  // the next day's newspaper title or body line
    bool HasEffectOn2DayLater = false;
    std::string NewspaperTextKey2DayLater;  // a short headline two days later
    bool IsCorrect = false;                 // kept with the content; the room never judges answers
    bool IsChoosen = false;                 // run-time: the answer picked on the clipboard
};

class AccusedDocData : public Asset {
public:
    struct Question {
        std::string QuestionKey;
        bool IgonorOnNewspaper = false;
        bool IsNewspaperTitle = false;
        bool HasNewspaperQuestionKey = false;
        std::string NewspaperQuestionKey;
        std::vector<vk::Answer> AnswerList;

        // The first answer marked as chosen, or null.
        const vk::Answer* ChosenAnswer() const;
        // Marks answer `answerIdx` as the only chosen one of this question.
        void Choose(int answerIdx);
    };

    Ref<Prefab> PictureOnDoc;
    float BulbDistance = 0;
    std::string Name;
    bool IsConfidential = false;
    std::string Colabrators;
    int Height = 0;
    int Weight = 0;
    std::string HairColor;
    std::string SkinColor;
    std::string IDNumber;
    MultiLanguageString Description;
    MultiLanguageTemplate ChargedWithPagesTemplate;
    std::vector<Ref<Prefab>> ItemTemplateList;
    bool HasSpecialNewspaperTitle = false;
    std::string SpecialNewspaperTitle;
    std::vector<Question> QuestionList;
    Ref<ConversationMessageList> FinalConversation;
    float TimeInMinutes = 5;
};

class InterrogationProjectData : public Asset {
public:
    std::string ProjectName;
    std::vector<Ref<AccusedDocData>> AccusedDocDataList;

    // The position of the first accused called `name`, or -1.
    int IndexOfAccused(const std::string& name) const;
    // The first accused called `name`, or null.
    AccusedDocData* FindAccused(const std::string& name) const;
};

class AllInterrogationProjectData : public AssetBaseSingleton<AllInterrogationProjectData> {
public:
    std::vector<Ref<InterrogationProjectData>> InterrogationProjectDataList;

    // Authoring pickers: an empty entry, then every project name / every accused name of the first project
    // of that name.
    std::vector<std::string> GetAllProjectName() const;
    std::vector<std::string> GetAllAccusedPersonName(const std::string& projectName) const;
};

}  // namespace vk
