#pragma once
// The story editor's file store. The player-story records live in booth (the booth day, its rules and the
// papers read them); the store names each of them as its own.

#include "booth/StorySaveData.h"

namespace vk {

class YSSaveDataManager {
public:
    using StorySaveData = ::vk::StorySaveData;
    using FirstStoryPageSaveData = ::vk::FirstStoryPageSaveData;
    using DaySaveData = ::vk::DaySaveData;
    using ConditionalNewspaperSaveData = ::vk::ConditionalNewspaperSaveData;
    using RulesSaveData = ::vk::RulesSaveData;
    using OfficialLetterSaveData = ::vk::OfficialLetterSaveData;
    using BriefRuleSaveData = ::vk::BriefRuleSaveData;
    using RequiredDocumentsSaveData = ::vk::RequiredDocumentsSaveData;
    using AuthorizedEntrantsSaveData = ::vk::AuthorizedEntrantsSaveData;
    using ChooseEntrantsSaveData = ::vk::ChooseEntrantsSaveData;
    using PersonSaveData = ::vk::PersonSaveData;
    using EntrantInfoSaveData = ::vk::EntrantInfoSaveData;
    using ConversationSaveData = ::vk::ConversationSaveData;
    using MessageSaveData = ::vk::MessageSaveData;
    using DayAdvancedSaveData = ::vk::DayAdvancedSaveData;
    using StoryAdvancedSaveData = ::vk::StoryAdvancedSaveData;
    using StoryAdvancedCountriesSaveData = ::vk::StoryAdvancedCountriesSaveData;
    using StoryAdvancedCostOfLivingSaveData = ::vk::StoryAdvancedCostOfLivingSaveData;
    using CostOfLivingClassSaveData = ::vk::CostOfLivingClassSaveData;
    using FaceInfoSaveData = ::vk::FaceInfoSaveData;
    using YSCharPartSaveData = ::vk::YSCharPartSaveData;
    using YSCharElementSaveData = ::vk::YSCharElementSaveData;
    using CharactersPresetSaveData = ::vk::CharactersPresetSaveData;
};

}  // namespace vk
