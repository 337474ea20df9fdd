// Registration, the field codec, enums and MapAllFields.

#include <gtest/gtest.h>

#include <optional>

#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/DataFixtures.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

// The source of the copy in MapAllFieldsTest. That test fills it by position, so the order of
// these members matters.
struct SaveRecordA {
    int Money = 0;
    std::string Name;
    std::vector<int> Days;
    float OnlyInA = 0;
    int Count = 0;
    double Price = 0;
    long long Big = 0;
    std::string Label;
};
// The destination. Its defaults for OnlyInB, Big and Label are values the source does not hold, so
// a member that was wrongly written shows up.
struct SaveRecordB {
    int Money = 0;
    std::string Name;
    std::vector<int> Days;
    double Money2 = 0;
    std::string OnlyInB = "kept";
    long long Count = 0;  // wider than the source's
    int Price = 0;        // a real rounds into it
    short Big = 3;        // too narrow for the source's value
    int Label = 9;        // a text never converts to a number
};

}  // namespace
}  // namespace vk::test

namespace vk {
VK_TYPE(test::SaveRecordA, test::SaveRecordA, Money, Name, Days, OnlyInA, Count, Price, Big, Label);
VK_TYPE(test::SaveRecordB, test::SaveRecordB, Money, Name, Days, Money2, OnlyInB, Count, Price, Big, Label);
}  // namespace vk

namespace vk::test {
namespace {

TEST(TypeRegistryTest, RegistrationGivesNameBaseFieldsAndMethods) {
    auto& reg = TypeRegistry::Instance();
    const TypeInfo* square = reg.Find("TestSquare");
    ASSERT_NE(square, nullptr);
    // The derivation is asked of the registered descriptions, not of the C++ types, so it depends
    // on the base given at registration.
    EXPECT_TRUE(square->DerivesFrom(*reg.Find<TestShape>()));
    EXPECT_NE(square->FindField("Label"), nullptr);  // from the base
    EXPECT_NE(square->FindField("Side"), nullptr);
    EXPECT_EQ(square->FindField("Radius"), nullptr);
    const TypeInfo* lock = reg.Find<TestLock>();
    ASSERT_NE(lock, nullptr);
    EXPECT_NE(lock->FindField("_code"), nullptr);  // private members are registered by name too
    EXPECT_TRUE(lock->DerivesFrom(*reg.Find<Component>()));
    ASSERT_NE(reg.Find<TestLamp>()->FindMethod("SetLevel"), nullptr);
    EXPECT_EQ(reg.Find<TestLamp>()->FindMethod("SetLevel")->params.size(), 1u);
    EXPECT_NE(reg.Find<TestLamp>()->FindMethod("SetEnabled"), nullptr);  // inherited from Component
}

TEST(EnumRegistryTest, NamesValuesDescriptionsAndParsing) {
    EXPECT_EQ(EnumName(TestColour::Green), "Green");
    EXPECT_EQ(EnumDescription(TestColour::Green), "The colour of grass");
    // Without a description of its own, a value falls back to its name.
    EXPECT_EQ(EnumDescription(TestColour::Blue), "Blue");
    // 5 is no single value but 1 and 4 together, so the names of both are joined. Parsing turns
    // the same list back into 5 below.
    EXPECT_EQ(EnumName(static_cast<TestColour>(5)), "Red, Blue");
    // Letter case and blanks around names do not matter, and a number is taken even when no value
    // has it, as with -1. An unknown name, an empty text and an empty part after a comma give no
    // value.
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"green", 2},        {"BLUE", 4},
                 {" Red , Blue ", 5}, {"4", 4},
                 {"-1", -1},          {"Purple", std::nullopt},
                 {"", std::nullopt},  {"Red,", std::nullopt}};
    for (const auto& c : cases) {
        auto parsed = ParseEnum<TestColour>(c.text);
        if (c.value) {
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(static_cast<int>(*parsed), *c.value) << c.text;
        } else {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        }
    }
    // Combinations such as 5 are not listed; only the declared values count.
    EXPECT_EQ(EnumValues<TestColour>().size(), 3u);
}

TEST(FieldCodecTest, PolymorphicRecordsComeBackAsTheirOwnKind) {
    std::vector<std::unique_ptr<TestShape>> shapes;
    shapes.push_back(std::make_unique<TestCircle>());
    static_cast<TestCircle&>(*shapes[0]).Radius = 2.5f;
    shapes[0]->Label = "round";
    shapes.push_back(std::make_unique<TestSquare>());
    static_cast<TestSquare&>(*shapes[1]).Side = 3;
    WriteContext w;
    Json out;
    // The element type is a pointer to the base, so "$type" is the only thing in the output that
    // tells a circle from a square when it is read back.
    Codec<decltype(shapes)>::Write(shapes, out, w);
    EXPECT_EQ(out[0]["$type"], "TestCircle");
    EXPECT_EQ(out[1]["$type"], "TestSquare");

    ReadContext r("memory");
    std::vector<std::unique_ptr<TestShape>> back;
    Codec<decltype(back)>::Read(back, out, r);
    EXPECT_FALSE(r.HasErrors());
    ASSERT_EQ(back.size(), 2u);
    auto* circle = dynamic_cast<TestCircle*>(back[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Radius, 2.5f);
    EXPECT_EQ(circle->Label, "round");
    ASSERT_NE(dynamic_cast<TestSquare*>(back[1].get()), nullptr);
}

TEST(FieldCodecTest, ARecordOfAnUnrelatedTypeIsRefused) {
    ReadContext r("memory");
    std::unique_ptr<TestShape> shape;
    // Must be in place before the read, which both logs the refusal and adds it to the context's
    // own error list.
    ExpectLogError refused{"is not a TestShape"};
    Codec<std::unique_ptr<TestShape>>::Read(shape, Json{{"$type", "TestCounterAsset"}}, r);
    EXPECT_EQ(shape, nullptr);
    ASSERT_EQ(r.Errors().size(), 1u);
    EXPECT_NE(r.Errors()[0].find("is not a TestShape"), std::string::npos) << r.Errors()[0];
}

TEST(FieldCodecTest, IntegersRefuseFractionsAndValuesOutOfRange) {
    // 3.0 passes because it has no fraction. 4'000'000'000 is above the int limit of 2147483647,
    // and true is refused although C++ itself would convert it to 1.
    struct Case {
        Json in;
        bool ok;
    } cases[] = {{3, true}, {3.0, true}, {3.5, false}, {"3", false}, {4'000'000'000LL, false}, {true, false}};
    for (const auto& c : cases) {
        ReadContext r("memory");
        int v = 0;
        // Filled only for the rows that must fail, as a good row logs nothing to expect. It has to
        // exist before the read and ends with its own row.
        std::optional<ExpectLogError> refused;
        if (!c.ok) refused.emplace("memory: ");
        Codec<int>::Read(v, c.in, r);
        EXPECT_EQ(!r.HasErrors(), c.ok) << c.in.dump();
    }
}

TEST(MapAllFieldsTest, CopiesSameNamedMembersConvertingNumbersToTheDestinationsKind) {
    LogCapture log{false};
    SaveRecordA a{12, "Anna", {1, 2}, 0.5f, 2'000'000'000, 2.5, 1'000'000, "text"};
    SaveRecordB b;
    // The source has no Money2, so this value must survive; a similar name such as Money is not a
    // match.
    b.Money2 = 7;
    int copied = TypeRegistry::Instance().MapAllFields(a, b);
    // Money, Name, Days, Count and Price are copied. Big does not fit, Label is a text for a
    // number, and OnlyInA has no partner, so none of these is counted.
    EXPECT_EQ(copied, 5);
    EXPECT_EQ(b.Count, 2'000'000'000);
    EXPECT_EQ(b.Price, 2);  // a half rounds to the even neighbour
    // 1'000'000 is beyond a short's 32767, so the member keeps its default instead of a cut-off
    // value.
    EXPECT_EQ(b.Big, 3);    // refused, and said so
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Big' does not fit"));
    EXPECT_EQ(b.Label, 9);
    EXPECT_EQ(b.Money, 12);
    EXPECT_EQ(b.Name, "Anna");
    EXPECT_EQ(b.Days, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.OnlyInB, "kept");
    EXPECT_EQ(b.Money2, 7);
}

}  // namespace
}  // namespace vk::test
