// Sex reads from the face: the player judges a "wrong sex" on the look in the window and the passport photo
// (the same look), so every look of a woman's group carries the female cues (lashes, painted lips,
// earrings: none of them hidden by hair or a hat) and no look of a man's group carries any of them.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/SpriteLists.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "papers/CreatorTestSupport.h"
#include "papers/EntrantEnums.h"

namespace vk {
namespace {

class LookSexCuesTest : public test::BoothTest {};

std::set<std::string> PartsOf(const Prefab& look) {
    std::set<std::string> parts;
    GameObject* copy = look.Instantiate();
    for (const SpriteRenderer* r : copy->GetComponentsInChildren<SpriteRenderer>(true))
        if (const Sprite* s = r->sprite()) parts.insert(s->ReferenceId());
    GameObject::DestroyImmediate(copy);
    return parts;
}

TEST_F(LookSexCuesTest, EveryWomansLookHasTheFemaleCuesAndNoMansLookHasAny) {
    const std::set<std::string> cues = {"sprites/faces#eyes_lashes", "sprites/faces#mouth_lips",
                                        "sprites/faces#extra_earrings"};
    const auto* groups = engine.Assets().Load<ObjectGroupList>("data/booth/AppearanceGroupTemplates");
    ASSERT_NE(groups, nullptr);
    int women = 0, men = 0;
    for (std::size_t g = 0; g < groups->Groups.size(); ++g) {
        const bool female = IsFemaleGroup(static_cast<EntrantAppearanceGroup>(g));
        for (std::size_t i = 0; i < groups->Groups[g].List.size(); ++i) {
            const Prefab* look = groups->Groups[g].List[i].Get();
            ASSERT_NE(look, nullptr);
            const std::set<std::string> parts = PartsOf(*look);
            for (const std::string& cue : cues)
                EXPECT_EQ(parts.count(cue), female ? 1u : 0u)
                    << "group " << g << " look " << i << ": " << cue;
            (female ? women : men) += 1;
        }
    }
    EXPECT_GT(women, 0);
    EXPECT_GT(men, 0);
}

}  // namespace
}  // namespace vk
