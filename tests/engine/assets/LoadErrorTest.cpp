// Every kind of broken content is a load error that names the file and the member (fixtures/broken/).

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "support/DataFixtures.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// Loads deliberately broken JSON files by id and searches the asset database's error list for the
// parts each message must hold. The fixture points the database at the folder of broken files, and
// a file that loads as a prefab is also instantiated, so errors raised while building its objects
// count too. The list keeps growing during a test, so a case looks only at the entries added since
// its own load began.
class LoadErrorTest : public EngineTest {
protected:
    LoadErrorTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/tests/fixtures/broken"); }
};

TEST_F(LoadErrorTest, EachBrokenFileIsReportedWithItsFileAndMember) {
    struct Case {
        const char* id;
        std::vector<const char*> expected;  // all of these appear in one error line
    } cases[] = {
        {"unknown_member", {"unknown_member.json", "unknown member 'Valeu'"}},
        {"unknown_type", {"unknown_type.json", "unknown type 'NoSuchType'"}},
        {"unresolved_ref", {"unresolved_ref.json", "member 'Next'", "unresolved reference 'data/Missing'"}},
        {"wrong_kind", {"wrong_kind.json", "member 'Value'", "wrong JSON kind", "found a string"}},
        {"nested_wrong_kind", {"nested_wrong_kind.json", "member 'Shapes[1].Side'", "expected an integer"}},
        {"wrong_base", {"wrong_base.json", "member 'Shapes[0]'", "is not a TestShape"}},
        {"unknown_record_type", {"unknown_record_type.json", "member 'Shapes[0]'", "unknown type 'Circle'"}},
        {"unresolved_obj",
         {"unresolved_obj.json", "Root.Components[0].TestClock.Lamp",
          "unresolved reference 'Nowhere#TestLamp'"}},
        {"unknown_component", {"unknown_component.json", "Root.Components[0]", "unknown type 'Stapler'"}},
        {"unknown_method", {"unknown_method.json", "OnDone[0]", "unknown method 'Explode' of TestClock"}},
        {"unknown_object_member", {"unknown_object_member.json", "unknown member 'Visible' of an object"}},
        {"malformed", {"malformed.json", "not valid JSON"}},
    };
    for (const auto& c : cases) {
        // Earlier cases have left their errors in the list; starting the search here keeps an old
        // line from satisfying this case.
        std::size_t before = engine.Assets().Errors().size();
        // Stays in scope until the end of the iteration, so it covers the instantiation as well as
        // the load.
        ExpectLogError provoked{std::string(c.id) + ".json"};
        Asset* a = engine.Assets().Load(c.id);
        // A null result or a data asset fails the cast and skips this step; its errors must come
        // from the load alone.
        if (auto* prefab = dynamic_cast<Prefab*>(a)) prefab->Instantiate();
        const auto& errors = engine.Assets().Errors();
        ASSERT_GT(errors.size(), before) << c.id << " loaded without an error";
        bool found = false;
        for (std::size_t i = before; i < errors.size() && !found; ++i) {
            // The parts must meet in a single line: for unresolved_ref, one error naming the file
            // and another naming 'Next' would not do.
            bool all = true;
            for (const char* part : c.expected) all = all && errors[i].find(part) != std::string::npos;
            found = all;
        }
        // Reading errors[before] is valid because the assertion above has already proved that at
        // least one new entry exists.
        EXPECT_TRUE(found) << c.id << ": " << errors[before];
    }
}

TEST_F(LoadErrorTest, AMalformedOrMissingFileGivesNullAndAnError) {
    EXPECT_EQ(engine.Assets().Load("not_there"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not_there: no such resource"));
}

TEST_F(LoadErrorTest, MissingMembersKeepTheirDefaults) {
    ExpectLogError provoked{"unknown member 'Valeu'"};
    auto* a = engine.Assets().Load<TestCounterAsset>("unknown_member");
    ASSERT_NE(a, nullptr);
    // The misspelt key costs only its own value: the asset is still returned, with Value at its
    // default 0.
    EXPECT_EQ(a->Value, 0);
    EXPECT_EQ(a->Colour, TestColour::Red);
}

}  // namespace
}  // namespace vk::test
