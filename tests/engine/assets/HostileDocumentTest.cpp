// Hostile object documents: nesting deep enough to exhaust the stack, a prefab that instances itself, and
// instances that multiply, each end in one error naming the file and a partial build instead of a crash or
// a hang.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "support/DataFixtures.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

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
    ExpectLogError tooDeep{"nested more than 200 deep"};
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
    ExpectLogError cycle{"contains an instance of itself"};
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
    ExpectLogError cycle{"contains an instance of itself"};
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
    ExpectLogError budget{"more than 100000 objects"};
    GameObject* root =
        PrefabBuilder::Instantiate(*engine.Assets().Load<Prefab>("tests/L0"), nullptr, &errors);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Count(*root), 100000);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("more than 100000 objects"), std::string::npos) << errors[0];
}

// Data assets with members no loader should follow: each member is reported with the file and keeps its
// default, and the asset's other members are read.
class HostileDataTest : public EngineTest {
protected:
    HostileDataTest() {
        std::filesystem::create_directories(root / "data");
        engine.Assets().SetResourceRoot(root);
    }
    TestCounterAsset* LoadCounter(const std::string& name, const std::string& members) {
        std::ofstream(root / "data" / (name + ".json"))
            << R"({"$asset": "TestCounterAsset", "Value": 5, )" << members << "}";
        engine.Assets().SetResourceRoot(root);
        return engine.Assets().Load<TestCounterAsset>("data/" + name);
    }
    std::filesystem::path root = dataDir / "resources";
};

TEST_F(HostileDataTest, MembersNestedTooDeepOutOfRangeOrNotFiniteKeepTheirDefaults) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "[";
    for (int i = 0; i < 100000; ++i) deep += "]";
    const struct {
        const char* name;
        std::string members;
        const char* error;  // with the file name, in one error line
    } cases[] = {
        {"deep", R"("Tags": )" + deep, "member 'Tags': nested more than 200 levels deep"},
        {"deep_record", R"("Shapes": [{"$type": "TestSquare", "Label": )" + deep + "}]",
         "member 'Shapes': nested more than 200 levels deep"},
        {"colour", R"("Colour": 12345)", "12345 is not a value of TestColour"},
        {"no_colour", R"("Colour": 8)", "8 is not a value of TestColour"},
        {"far", R"("Offset": {"x": 1e300})", "member 'Offset.x': 1e+300 is beyond the range"},
        {"far_list", R"("Offset": [0, -1e39])", "member 'Offset[1]': -1e+39 is beyond the range"},
        // Beyond a double the parser would refuse the whole file: the one number is refused instead.
        {"beyond_double", R"("Offset": {"x": 1e400})", "member 'Offset.x'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t before = engine.Assets().Errors().size();
        ExpectLogError provoked{c.error};
        std::optional<ExpectLogError> refusedNumber;
        if (std::string_view(c.name) == "beyond_double")
            refusedNumber.emplace("beyond the range of a double");
        TestCounterAsset* asset = LoadCounter(c.name, c.members);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->Value, 5);
        EXPECT_TRUE(asset->Tags.empty());
        EXPECT_TRUE(asset->Shapes.empty());
        EXPECT_EQ(asset->Colour, TestColour::Red);
        EXPECT_EQ(asset->Offset.x, 0.0f);
        EXPECT_EQ(asset->Offset.y, 0.0f);
        const auto& errors = engine.Assets().Errors();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find(std::string("data/") + c.name + ".json"), std::string::npos)
            << errors.back();
        EXPECT_NE(errors.back().find(c.error), std::string::npos) << errors.back();
    }
    // A combination of the colour flags is a value of them.
    TestCounterAsset* mixed = LoadCounter("mixed", R"("Colour": 6)");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(static_cast<int>(mixed->Colour), 6);
}

TEST_F(HostileDataTest, DataAssetsThatReferToEachOtherLoadOnceAndTheCycleIsReported) {
    std::ofstream(root / "data" / "Second.json")
        << R"({"$asset": "TestCounterAsset", "Value": 2, "Next": {"$ref": "data/First"}})";
    TestCounterAsset* first = LoadCounter("First", R"("Next": {"$ref": "data/Second"})");
    ASSERT_NE(first, nullptr);
    TestCounterAsset* second = first->Next.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Value, 2);
    EXPECT_EQ(second->Next.Get(), first);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cycle (data/First -> data/Second -> data/First)"));
    // A reference to an asset that has finished loading is no cycle.
    log.Clear();
    TestCounterAsset* third = LoadCounter("Third", R"("Next": {"$ref": "data/First"})");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Next.Get(), first);
    EXPECT_FALSE(log.Contains("cycle"));
}

}  // namespace
}  // namespace vk::test
