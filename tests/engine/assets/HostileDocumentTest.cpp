// Hostile object documents: nesting deep enough to exhaust the stack, a prefab that instances itself, and
// instances that multiply, each end in one error naming the file and a partial build instead of a crash or
// a hang.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using Json = nlohmann::json;

int Depth(const GameObject& go) {
    int deepest = 0;
    for (Transform* child : go.transform().children())
        deepest = std::max(deepest, Depth(child->gameObject()));
    return deepest + 1;
}

int Count(const GameObject& go) {
    int n = 1;
    for (Transform* child : go.transform().children()) n += Count(child->gameObject());
    return n;
}

class HostileDocumentTest : public EngineTest {
protected:
    Prefab& AddPrefab(const std::string& id, Json root) {
        auto prefab = std::make_unique<Prefab>();
        prefab->SetDocument(Json{{"$prefab", id}, {"Root", std::move(root)}}, id + ".json");
        return engine.Assets().Add(std::move(prefab), id);
    }
};

TEST_F(HostileDocumentTest, ObjectsNestedTwentyThousandDeepStopAtTheLimitWithOneError) {
    // Written as text and parsed: the parser keeps no stack of its own for nesting.
    std::string text = R"({"$scene": "Deep", "Roots": [)";
    const int levels = 20000;
    for (int i = 0; i < levels; ++i) text += R"({"Name": "N", "Children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    text += "]}";
    Json doc = Json::parse(text);
    std::vector<std::string> errors;
    auto roots = PrefabBuilder::BuildScene(doc, "deep.json", &errors);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(Depth(*roots[0]), 200);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("deep.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("nested more than 200 deep"), std::string::npos) << errors[0];
}

TEST_F(HostileDocumentTest, APrefabThatInstancesItselfTwiceIsBuiltOnceWithTheCycleReported) {
    Prefab& loop = AddPrefab(
        "tests/Loop",
        {{"Name", "Loop"},
         {"Children", Json::array({{{"$instance", "tests/Loop"}}, {{"$instance", "tests/Loop"}}})}});
    std::vector<std::string> errors;
    GameObject* root = PrefabBuilder::Instantiate(loop, nullptr, &errors);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Count(*root), 1);
    ASSERT_EQ(errors.size(), 2u);  // one per instance node
    EXPECT_NE(errors[0].find("tests/Loop.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("contains an instance of itself"), std::string::npos) << errors[0];
}

TEST_F(HostileDocumentTest, APrefabCycleThroughAnotherIsCutWhereItCloses) {
    AddPrefab("tests/B", {{"Name", "B"}, {"Children", Json::array({{{"$instance", "tests/A"}}})}});
    Prefab& a =
        AddPrefab("tests/A", {{"Name", "A"}, {"Children", Json::array({{{"$instance", "tests/B"}}})}});
    std::vector<std::string> errors;
    GameObject* root = PrefabBuilder::Instantiate(a, nullptr, &errors);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Count(*root), 2);  // A holding B; B's instance of A is left out
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'tests/A' contains an instance of itself"), std::string::npos) << errors[0];
}

TEST_F(HostileDocumentTest, InstancesThatMultiplyStopAtTheObjectBudget) {
    // Eighteen levels, each holding the next twice: 2^18 objects, more than one build may make.
    const int levels = 18;
    for (int i = levels; i >= 0; --i) {
        Json root = {{"Name", "L" + std::to_string(i)}};
        if (i < levels) {
            std::string next = "tests/L" + std::to_string(i + 1);
            root["Children"] = Json::array({{{"$instance", next}}, {{"$instance", next}}});
        }
        AddPrefab("tests/L" + std::to_string(i), root);
    }
    std::vector<std::string> errors;
    GameObject* root =
        PrefabBuilder::Instantiate(*engine.Assets().Load<Prefab>("tests/L0"), nullptr, &errors);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Count(*root), 100000);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("more than 100000 objects"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace vk::test
