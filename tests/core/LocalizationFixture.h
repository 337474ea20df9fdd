/*
 * Runs a LocalizationSystem over real JSON files, so tests exercise the same path from folder
 * listing to text table as the program does. The constructor writes the files first, then builds
 * the asset with its languages and stories, hands it to the engine's asset database and adds fake
 * online services to a scene object. Tests act through the borrowed system pointer and read the
 * fakes to see what was reported. The helpers that write or remove a file list the folder again,
 * so a test can change its texts at any point before the system loads them.
 */
#pragma once
// A localization asset over text files written into the test's own folder: English, German and Persian
// general texts, and a story that exists in English and Persian only.

#include <filesystem>
#include <string>

#include "core/LocalizationSystem.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Files.h"
#include "support/EngineFixture.h"
#include "support/FakeOnlineServices.h"

namespace vk::test {

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() : resources(dataDir / "resources") {
        std::filesystem::create_directories(resources / "texts");
        WriteTexts("texts/General_en",
                   R"({"Key": "UI/ok", "Text": "OK"}, {"Key": "warning/late", "Text": "Late"},
                                          {"Key": "UI/day", "Text": "Day 4"}, {"Key": "warning/fine", "Text": "Fine"})");
        WriteTexts("texts/General_de",
                   R"({"Key": "UI/ok", "Text": "Gut"}, {"Key": "UI/day", "Text": "Tag 4"})");
        WriteTexts("texts/General_fa",
                   R"({"Key": "UI/ok", "Text": "باشه"}, {"Key": "UI/day", "Text": "روز 4"})");
        WriteTexts("texts/Ristova_en", R"({"Key": "chat/hello", "Text": "Hello"})");
        WriteTexts("texts/Ristova_fa", R"({"Key": "chat/hello", "Text": "سلام"})");

        auto made = std::make_unique<LocalizationSystem>();
        // English has an empty postfix although its files end in "_en", so the system has to
        // supply that suffix itself.
        made->_languageList = {
            {LanguageType::English, false, "", "World Sans", "Interface Sans", "Plain Sans", true},
            {LanguageType::German, false, "de", "World Sans", "Interface Sans", "Plain Sans", true},
            {LanguageType::PerFa, true, "fa", "World Naskh", "Interface Naskh", "Plain Naskh", false},
        };
        // Casual reads the files named General: with the postfix "de" the name becomes
        // "texts/General_de".
        made->_mainStoryDataList.push_back(
            Story(MainStoryName::Casual, "General",
                  {LanguageType::English, LanguageType::German, LanguageType::PerFa}));
        made->_mainStoryDataList.push_back(
            Story(MainStoryName::Ristova, "Ristova", {LanguageType::English, LanguageType::PerFa}));
        // The database takes ownership here; the pointer kept is only borrowed from it.
        system = &engine.Assets().Add(std::move(made), "data/core/LocalizationSystem");
        GameObject* services = GameObject::Create("OnlineServices");
        analytics = services->AddComponent<FakeAnalytics>();
        playerPrefs = services->AddComponent<FakePlayerPrefs>();
    }

    static LocalizationSystem::MainStoryData Story(MainStoryName name, const std::string& file,
                                                   std::initializer_list<LanguageType> languages) {
        LocalizationSystem::MainStoryData story;
        story.MainStoryName = name;
        for (auto language : languages) story.LanguagesData.push_back({language, "texts", file, false});
        return story;
    }

    // The entries are JSON objects separated by commas, without the surrounding brackets; an empty
    // string gives a valid file with an empty list.
    void WriteTexts(const std::string& name, const std::string& entries) {
        Write(name, std::string(R"({"LocalizationTexts": [)") + entries + "]}");
    }
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, so the
    // caller goes on without the rescan.
    void Write(const std::string& name, const std::string& content) {
        ASSERT_TRUE(Files::WriteAllText(resources / (name + ".json"), content));
        Rescan();
    }
    // Removing a file that does not exist is no error, so a test may call this without knowing the
    // folder's state.
    void Remove(const std::string& name) {
        std::filesystem::remove(resources / (name + ".json"));
        Rescan();
    }
    // The asset database lists the folder once; files written or removed afterwards need a new listing.
    void Rescan() { engine.Assets().SetResourceRoot(resources); }

    std::filesystem::path resources;
    LocalizationSystem* system = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakePlayerPrefs* playerPrefs = nullptr;
};

}  // namespace vk::test
