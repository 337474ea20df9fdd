/*
 * Builds a LocalizationSystem from JSON text by filling its languages first and then its stories
 * with their file entries. Missing lists and optional members keep their defaults, while a missing
 * or unknown enumeration name in an entry rejects the whole asset. The helpers signal such faults
 * by throwing, and Read turns them into a null result with the reason. No texts are loaded here;
 * the tables start empty and unmarked.
 */
#include "core/LocalizationSystemReader.h"

#include <nlohmann/json.hpp>

#include "core/LanguageTypeNames.h"

namespace vk {
namespace {

using Json = nlohmann::json;

// A value that is not a string makes get throw, and an unknown name throws here; both end in the
// catch of Read.
LanguageType LanguageOf(const Json& value) {
    const auto name = value.get<std::string>();
    if (auto language = LanguageTypeFromName(name)) return *language;
    throw std::invalid_argument("unknown language \"" + name + "\"");
}

MainStoryName StoryOf(const Json& value) {
    const auto name = value.get<std::string>();
    if (auto story = MainStoryNameFromText(name)) return *story;
    throw std::invalid_argument("unknown story scope \"" + name + "\"");
}

// An absent member leaves the field's default, but a present one of the wrong type throws and so
// fails the read.
template <typename T>
void Take(const Json& object, const char* member, T& field) {
    if (auto it = object.find(member); it != object.end()) field = it->get<T>();
}

}  // namespace

std::unique_ptr<LocalizationSystem> LocalizationSystemReader::Read(std::string_view json,
                                                                   std::string& error) {
    // The false argument turns off parse exceptions; broken JSON comes back as a discarded value,
    // tested below.
    const Json root = Json::parse(json, nullptr, false);
    // The object test must come before value(), which throws on anything that is not an object.
    if (root.is_discarded() || !root.is_object() || root.value("$asset", "") != "LocalizationSystem") {
        error = "not a LocalizationSystem asset";
        return nullptr;
    }
    try {
        auto system = std::make_unique<LocalizationSystem>();
        // The contains test is required: operator[] on a const object must not be given a missing
        // key.
        if (root.contains("_initialLanguageType"))
            system->_initialLanguageType = LanguageOf(root["_initialLanguageType"]);
        for (const auto& item : root.value("_languageList", Json::array())) {
            LanguageData language;
            // at() throws for a missing member, so an entry without a language is an error and not
            // silently English, the field's default.
            language.LanguageType = LanguageOf(item.at("LanguageType"));
            Take(item, "IsRtlLanguage", language.IsRtlLanguage);
            Take(item, "FileNamePostfix", language.FileNamePostfix);
            Take(item, "WorldTextFont", language.WorldTextFont);
            Take(item, "InterfaceTextFont", language.InterfaceTextFont);
            Take(item, "Font", language.Font);
            Take(item, "CaseSensitive", language.CaseSensitive);
            system->_languageList.push_back(std::move(language));
        }
        for (const auto& item : root.value("_mainStoryDataList", Json::array())) {
            LocalizationSystem::MainStoryData story;
            story.MainStoryName = StoryOf(item.at("MainStoryName"));
            for (const auto& file : item.value("LanguagesData", Json::array())) {
                LocalizationSystem::MainStoryLanguageData entry;
                entry.LanguageType = LanguageOf(file.at("LanguageType"));
                Take(file, "Directory", entry.Directory);
                Take(file, "FileName", entry.FileName);
                story.LanguagesData.push_back(std::move(entry));
            }
            system->_mainStoryDataList.push_back(std::move(story));
        }
        return system;
    } catch (const std::exception& e) {
        // The half-filled system is freed as its unique_ptr unwinds, so the caller gets a complete
        // asset or null.
        error = e.what();
        return nullptr;
    }
}

}  // namespace vk
