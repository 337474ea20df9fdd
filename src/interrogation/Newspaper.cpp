/*
 * Turns text keys into the title and one body string, each description key giving a line, and
 * later days adding the short headlines below. Init and InitFirstDay both end in Render, which
 * treats them differently only in the headline part.
 */
#include "interrogation/Newspaper.h"

#include "core/LocalizationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

VK_TYPE(Newspaper, Component, _objectMeshList, _objectSpriteList, _title, _description, _firstDayTitleKey,
        _firstDayDescriptionKeyList, _shortHeadLineKeyList);

namespace {
// A missing localization instance or an empty key gives empty text, so in Render such a body key
// still leaves a blank line.
std::string Text(const std::string& key) {
    auto* texts = LocalizationSystem::GetInstance();
    return texts && !key.empty() ? texts->GetTextByKey(MainStoryName::Casual, key) : std::string();
}
}  // namespace

void Newspaper::Init(const std::string& titleKey, const std::vector<std::string>& descriptionKeyList,
                     const std::vector<std::string>& shortHeadlineKeyList) {
    Render(titleKey, descriptionKeyList, shortHeadlineKeyList, false);
}

void Newspaper::InitFirstDay() {
    Render(_firstDayTitleKey, _firstDayDescriptionKeyList, {}, true);
}

void Newspaper::Render(const std::string& titleKey, const std::vector<std::string>& descriptionKeyList,
                       const std::vector<std::string>& shortHeadlineKeyList, bool isFirstDay) {
    for (auto& o : _objectMeshList)
        if (o) o->SetActive(true);
    for (auto& o : _objectSpriteList)
        if (o) o->SetActive(false);
    if (_title) _title->SetText(Text(titleKey));
    std::string body;
    for (const auto& key : descriptionKeyList) body += Text(key) + "\n";
    if (!isFirstDay) {
        // With one key in each list the body is line, blank line, headline.
        body += "\n";
        for (const auto& key : shortHeadlineKeyList) body += Text(key) + "\n";
    }
    if (_description) _description->SetText(body);
}

}  // namespace vk
