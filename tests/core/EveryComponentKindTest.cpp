// Every component kind of the engine and of core can be written in a scene file with all its designer
// fields: one fixture scene sets each field to a value other than its default, and the built scene, written
// back, holds those values.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/PrefabWriter.h"
#include "engine/assets/SceneRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

using Json = nlohmann::json;

constexpr const char* kScene = VK_SOURCE_DIR "/tests/fixtures/scenes/EveryComponentKind.json";

// Component kinds a designer places and configures, registered by the engine or by core. Kinds without any
// designer field (markers, singletons) have nothing to set.
std::vector<const TypeInfo*> ConfigurableKinds() {
    const TypeInfo* component = TypeRegistry::Instance().Find<Component>();
    std::vector<const TypeInfo*> kinds;
    for (const TypeInfo* t : TypeRegistry::Instance().All()) {
        bool ours = t->file.find("src/engine/") != std::string::npos ||
                    t->file.find("src/core/") != std::string::npos;
        if (!ours || !t->create || !t->clone || !t->DerivesFrom(*component)) continue;
        bool hasFields = false;
        for (const TypeInfo* k = t; k && !hasFields; k = k->base) hasFields = !k->fields.empty();
        if (hasFields) kinds.push_back(t);
    }
    return kinds;
}

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const TypeInfo* k = &type; k; k = k->base)
        for (const FieldInfo& f : k->fields) names.emplace_back(f.name);
    return names;
}

Json ReadFixture() {
    std::ifstream in(kScene);
    return Json::parse(in);
}

// The fixture's components by type name: of several of one kind, the one that sets the most members.
std::map<std::string, Json> FixtureComponents(const Json& scene) {
    std::map<std::string, Json> out;
    for (const Json& root : scene["Roots"])
        for (const Json& c : root["Components"]) {
            Json& kept = out[c["$type"].get<std::string>()];
            if (c.size() > kept.size()) kept = c;
        }
    return out;
}

// Members that, left unset, find the scene's one instance themselves: the fixture names that same instance.
bool FindsItsOwnDefault(const std::string& type, const std::string& member) {
    return member == "_localizationSystem" && (type == "TextView" || type == "LocalizationInitializer");
}

// The written document's components, by "root name/type".
std::map<std::string, Json> WrittenComponents(const Json& scene) {
    std::map<std::string, Json> out;
    for (const Json& root : scene["Roots"])
        for (const Json& c : root["Components"])
            out[root["Name"].get<std::string>() + "/" + c["$type"].get<std::string>()] = c;
    return out;
}

const TypeInfo* RecordTypeWithMembers(const Json& object) {
    for (const TypeInfo* t : TypeRegistry::Instance().All()) {
        if (t->isObject) continue;
        auto names = FieldNames(*t);
        bool all = !object.empty();
        for (const auto& [key, value] : object.items())
            all = all && std::find(names.begin(), names.end(), key) != names.end();
        if (all) return t;
    }
    return nullptr;
}

// Whether the value a designer wrote (names for enumerations, vectors and colours as lists) is the value the
// writer gives back (numbers, {"x", "y"} and {"r", "g", "b", "a"} records).
bool SameValue(const Json& designed, const Json& written, std::type_index type);

bool SameRecord(const Json& designed, const Json& written, const TypeInfo* record) {
    if (!written.is_object()) return false;
    for (const auto& [key, value] : designed.items()) {
        if (!written.contains(key)) return false;
        const FieldInfo* field = record ? record->FindField(key) : nullptr;
        if (!SameValue(value, written[key], field ? field->type : std::type_index(typeid(void))))
            return false;
    }
    return true;
}

bool SameValue(const Json& designed, const Json& written, std::type_index type) {
    if (designed.is_string() && written.is_number()) {
        const EnumInfo* e = EnumRegistry::Instance().Find(type);
        auto value = e ? e->Parse(designed.get<std::string>()) : std::nullopt;
        return value && *value == written.get<std::int64_t>();
    }
    if (designed.is_number() && written.is_number())
        return std::abs(designed.get<double>() - written.get<double>()) <=
               1e-5 * (1 + std::abs(designed.get<double>()));
    if (designed.is_array() && written.is_object()) {
        static const std::vector<std::vector<std::string>> forms = {{"x", "y", "z", "w"},
                                                                    {"r", "g", "b", "a"}};
        for (const auto& keys : forms) {
            if (!written.contains(keys[0])) continue;
            if (designed.size() != written.size()) return false;
            for (std::size_t i = 0; i < designed.size(); ++i)
                if (!SameValue(designed[i], written[keys[i]], typeid(float))) return false;
            return true;
        }
        return false;
    }
    if (designed.is_array() && written.is_array()) {
        if (designed.size() != written.size()) return false;
        for (std::size_t i = 0; i < designed.size(); ++i) {
            const TypeInfo* element = designed[i].is_object() ? RecordTypeWithMembers(designed[i]) : nullptr;
            if (designed[i].is_object() ? !SameRecord(designed[i], written[i], element)
                                        : !SameValue(designed[i], written[i], typeid(void)))
                return false;
        }
        return true;
    }
    if (designed.is_object()) return SameRecord(designed, written, TypeRegistry::Instance().Find(type));
    return designed == written;
}

class EveryComponentKindTest : public EngineTest {
protected:
    EveryComponentKindTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources");
        engine.Assets().Add(std::make_unique<Material>("Sprites/Default"), "tests/ProbeMaterial");
    }
};

TEST_F(EveryComponentKindTest, TheFixtureSetsEveryDesignerFieldOfEveryComponentKind) {
    auto fixture = FixtureComponents(ReadFixture());
    for (const TypeInfo* kind : ConfigurableKinds()) {
        auto it = fixture.find(kind->name);
        if (it == fixture.end()) {
            ADD_FAILURE() << kind->name << " (" << kind->file << ") has no entry in the fixture scene";
            continue;
        }
        for (const std::string& field : FieldNames(*kind))
            EXPECT_TRUE(it->second.contains(field))
                << kind->name << "." << field << " is not set in the fixture";
    }
}

TEST_F(EveryComponentKindTest, EveryFieldReadFromTheSceneFileHoldsTheValueItWasGiven) {
    ::vk::test::ExpectLogError provoked0{
        "TextView (TextView): a localized label needs a text label on its objec"};
    const Json fixture = ReadFixture();
    auto errors = SceneRegistry::BuildFile(kScene);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();

    // Roots of the built scene (some are switched off by the components that manage them, some keep
    // themselves across scenes).
    std::vector<GameObject*> roots = engine.Scenes().ActiveScene()->GetRootGameObjects();
    for (GameObject* kept : engine.Scenes().PersistentScene().GetRootGameObjects()) roots.push_back(kept);
    ASSERT_EQ(roots.size(), fixture["Roots"].size());
    auto written = WrittenComponents(PrefabWriter::WriteScene(roots, "Written"));

    // What each kind writes when nothing is set: every fixture value must differ from it, or the fixture
    // would not show that the field was read.
    std::vector<Ref<GameObject>> defaults;
    std::vector<GameObject*> defaultRoots;
    for (const TypeInfo* kind : ConfigurableKinds()) {
        defaults.push_back(GameObject::Create(kind->name));
        auto made = kind->create();
        defaults.back()->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        defaultRoots.push_back(defaults.back().Get());
    }
    auto untouched = WrittenComponents(PrefabWriter::WriteScene(defaultRoots, "Defaults"));

    for (const Json& root : fixture["Roots"]) {
        for (const Json& designed : root["Components"]) {
            std::string type = designed["$type"].get<std::string>();
            std::string key = root["Name"].get<std::string>() + "/" + type;
            ASSERT_TRUE(written.count(key)) << key << " was not built";
            const Json& back = written[key];
            const TypeInfo* info = TypeRegistry::Instance().Find(type);
            ASSERT_NE(info, nullptr) << type;
            for (const auto& [member, value] : designed.items()) {
                if (member == "$type") continue;
                const FieldInfo* field = info->FindField(member);
                ASSERT_NE(field, nullptr) << type << "." << member;
                ASSERT_TRUE(back.contains(member)) << type << "." << member << " is not written back";
                EXPECT_TRUE(SameValue(value, back[member], field->type))
                    << type << "." << member << ": set " << value.dump() << ", read back "
                    << back[member].dump();
                if (untouched.count(type + "/" + type) && !FindsItsOwnDefault(type, member)) {
                    EXPECT_NE(untouched[type + "/" + type][member], back[member])
                        << type << "." << member << " keeps its default " << back[member].dump();
                }
            }
        }
    }
}

}  // namespace
}  // namespace vk::test
