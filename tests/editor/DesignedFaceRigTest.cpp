// A designed face drawn on the rig every player-designed look carries: part by part into the slot group of
// its type, element i into slot i, with its sprite, colour and transform; a second face replaces the first
// (its extra slots off), a factor replaces the last, and what the rig has no slot for is not drawn.

#include <gtest/gtest.h>

#include <memory>

#include "editor/CharParentWorld3DRenderer.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "papers/CreatorTestSupport.h"
#include "papers/StorySaveData.h"

namespace vk::test {
namespace {

// Scale (1.5, 0.5, 1) and a turn of 30 degrees about z are the same for each element made here.
// They differ from an untouched transform, so a slot that shows 1.5 and 30 must have received them
// from the element.
YSCharElementSaveData Element(int number, const char* sprite, Vector3 at, Color colour = {1, 1, 1, 1}) {
    YSCharElementSaveData e;
    e.Number = number;
    e.ChoosedSpriteName = sprite;
    e.Position = at;
    e.Scale = Vector3{1.5f, 0.5f, 1};
    e.Rotation = Vector3{0, 0, 30};
    e.Color.SetColor(colour);
    return e;
}

std::shared_ptr<FaceInfoSaveData> Face(std::vector<YSCharPartSaveData> parts) {
    auto f = std::make_shared<FaceInfoSaveData>();
    f->Name = "test";
    f->CharParts = std::move(parts);
    return f;
}

class DesignedFaceRigTest : public BoothTest {
protected:
    DesignedFaceRigTest() {
        const Prefab* rigPrefab = engine.Assets().Load<Prefab>("prefabs/art/looks/designed/DesignedFace");
        EXPECT_NE(rigPrefab, nullptr);
        look = rigPrefab->Instantiate();
        rig = look->GetComponent<CharParentWorld3DRenderer>();
    }
    // Gives the first group of the type. A missing group throws instead of returning null, so the
    // test fails at once with a message and callers can index the result directly.
    const YSCharRendererPart& Group(YSCharPartType type) const {
        for (const YSCharRendererPart& g : rig->Parts())
            if (g.Type == type) return g;
        throw std::runtime_error("no group");
    }
    // Counts over all groups by adding each slot's active flag as 0 or 1. The sprite plays no
    // part: a slot that is on with nothing to show still counts.
    int ShownSlots() const {
        int n = 0;
        for (const YSCharRendererPart& g : rig->Parts())
            for (const YSCharRendererElement& s : g.UICharRendererElements)
                n += s.SR->gameObject().activeSelf();
        return n;
    }
    GameObject* look = nullptr;
    CharParentWorld3DRenderer* rig = nullptr;
};

TEST_F(DesignedFaceRigTest, EachElementGoesToItsSlotAndASecondFaceReplacesTheFirst) {
    ASSERT_NE(rig, nullptr);
    // Three face elements, one hair and one cloth make the 5 slots expected below. The nose is
    // third in its part, so it belongs in slot 2, and it alone has a colour other than white.
    auto a = Face({{YSCharPartType::Face,
                    {Element(1, "head_oval_light", {0.1f, 0.2f, 0}), Element(2, "eyes_round", {0, 1.2f, 0}),
                     Element(3, "nose_long", {0, 0.8f, 0}, {1, 0.5f, 0.5f, 1})}},
                   {YSCharPartType::Hair, {Element(1, "hair_short_black", {0, 0, 0})}},
                   {YSCharPartType::Cloth, {Element(1, "body_male_suit_grey", {0, -3, 0})}}});
    rig->Init(a, 2);
    EXPECT_EQ(look->transform().localScale().x, 2);
    EXPECT_EQ(ShownSlots(), 5);
    const YSCharRendererElement& nose = Group(YSCharPartType::Face).UICharRendererElements[2];
    ASSERT_NE(nose.SR->sprite(), nullptr);
    EXPECT_EQ(CharSprites::NameOf(nose.SR->sprite()), "nose_long");
    EXPECT_FLOAT_EQ(nose.SR->color().g, 0.5f);
    EXPECT_FLOAT_EQ(nose.Transform->localPosition().y, 0.8f);
    EXPECT_FLOAT_EQ(nose.Transform->localScale().x, 1.5f);
    EXPECT_NEAR(nose.Transform->eulerAngles().z, 30, 1e-3f);

    // Face B: fewer elements; A's extra slots go off, and the factor is replaced, not multiplied.
    auto b = Face(
        {{YSCharPartType::Face, {Element(1, "head_square_tan", {0, 0, 0})}}, {YSCharPartType::Face, {}}});
    // The second Face part of b is empty. It must neither add a slot nor clear slot 0, which the
    // first part has just filled, so the count drops from 5 to 1.
    rig->Init(b, 1);
    EXPECT_EQ(look->transform().localScale().x, 1);
    EXPECT_EQ(ShownSlots(), 1);
    EXPECT_EQ(CharSprites::NameOf(Group(YSCharPartType::Face).UICharRendererElements[0].SR->sprite()),
              "head_square_tan");
}

TEST_F(DesignedFaceRigTest, TwoPartsOfOneTypeShareTheGroupAndWhatHasNoSlotIsLeftOut) {
    // Seven elements are meant to exceed the slots of the Other1 group, so that some are left over
    // for the warning.
    std::vector<YSCharElementSaveData> many;
    for (int i = 1; i <= 7; ++i) many.push_back(Element(i, "extra_mole", {0, 0, 0}));
    // Both hair parts start at slot 0 of the same group, so the later one overwrites the earlier
    // and a single hair, the bun, remains.
    auto face = Face({{YSCharPartType::Hair, {Element(1, "hair_bob_black", {0, 0, 0})}},
                      {YSCharPartType::Hair, {Element(1, "hair_bun_black", {0, 0, 0})}},
                      {YSCharPartType::Special, {Element(1, "extra_scar", {0, 0, 0})}},
                      {YSCharPartType::Other1, many},
                      {YSCharPartType::Glasses, {Element(1, "no_such_sprite", {0.4f, 0, 0})}}});
    // The capture has to exist before Init, which is where the warning is logged.
    LogCapture capture;
    rig->Init(face, 1);
    // The slot count is read from the rig, so the sums below follow the prefab as long as the
    // group has no more than seven slots.
    const std::size_t otherSlots = Group(YSCharPartType::Other1).UICharRendererElements.size();
    // One hair, a full Other1 group and one pair of glasses. The scar of the Special part adds
    // nothing.
    EXPECT_EQ(ShownSlots(), static_cast<int>(1 + otherSlots + 1));
    EXPECT_EQ(CharSprites::NameOf(Group(YSCharPartType::Hair).UICharRendererElements[0].SR->sprite()),
              "hair_bun_black");
    const YSCharRendererElement& glasses = Group(YSCharPartType::Glasses).UICharRendererElements[0];
    EXPECT_TRUE(glasses.SR->gameObject().activeSelf())
        << "an unknown sprite: the slot is on with nothing shown";
    EXPECT_EQ(glasses.SR->sprite(), nullptr);
    EXPECT_FLOAT_EQ(glasses.Transform->localPosition().x, 0.4f);
    // The scar and the moles beyond the group are reported together: with 5 slots it would be 1 +
    // 7 - 5 = 3. The overwritten hair is not counted, as it did have a slot.
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "has " + std::to_string(1 + 7 - otherSlots) + " element(s)"));
}

}  // namespace
}  // namespace vk::test
