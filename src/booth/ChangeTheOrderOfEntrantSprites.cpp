/*
 * Re-sorts the head parts of each look template under the root so that siblings follow a fixed
 * layering. Change walks root, template and head, asks OrderOf for each renderer's list number,
 * sorts by it and writes the result back as sibling indices. It changes the hierarchy in place and
 * keeps nothing between runs.
 */
#include "booth/ChangeTheOrderOfEntrantSprites.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

VK_TYPE(ChangeTheOrderOfEntrantSprites::SpriteOrderData, ChangeTheOrderOfEntrantSprites::SpriteOrderData,
        Object, Order);
VK_TYPE(ChangeTheOrderOfEntrantSprites, Component, _description, _rootTransform, _beardSprites, _faceSprites,
        _hairSprites, _GlassesSprites, _hatSprites, _otherSprites);
VK_METHODS(ChangeTheOrderOfEntrantSprites, Change);

namespace {

constexpr int OtherOrder = 5;

// Sprites are compared by their reference text, not by pointer, so two loaded copies of one
// picture match; empty entries in a list are skipped.
bool Names(const std::vector<Ref<Sprite>>& list, const Sprite& sprite) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Sprite>& s) {
        return s.Get() && s.Get()->reference == sprite.reference;
    });
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int ChangeTheOrderOfEntrantSprites::OrderOf(const Sprite* sprite) const {
    if (!sprite) return -1;
    int order = -1;
    // Tested in this order; a later list that names the sprite too wins.
    const std::vector<Ref<Sprite>>* lists[] = {&_faceSprites,    &_beardSprites, &_hairSprites,
                                               &_GlassesSprites, &_hatSprites,   &_otherSprites};
    // No break here: a sprite named by both the face and the hat list gets 0 first, then 4, and
    // ends as 4.
    for (int i = 0; i < 6; ++i)
        if (Names(*lists[i], *sprite)) order = i;
    return order;
}

void ChangeTheOrderOfEntrantSprites::Change() {
    Transform* root = _rootTransform.Get();
    if (!root) {
        Log::Error("ChangeTheOrderOfEntrantSprites on '{}' has no root of look templates",
                   gameObject().name());
        return;
    }
    const std::vector<Transform*> templates = root->children();
    Log::Info("ChangeTheOrderOfEntrantSprites: {} look templates under '{}'", templates.size(),
              root->gameObject().name());
    for (Transform* look : templates) {
        // The loop runs over its own copy, since SetAsFirstSibling below reorders the real
        // children.
        const std::vector<Transform*> parts = look->children();
        for (Transform* head : parts) {
            // The test is on lower case, so "Head" and "forehead" both match.
            if (Lower(head->gameObject().name()).find("head") == std::string::npos) continue;
            head->SetAsFirstSibling();
            std::vector<SpriteOrderData> sprites;
            for (SpriteRenderer* sr : head->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
                int order = OrderOf(sr->sprite());
                if (order < 0) {
                    Log::Warning(
                        "ChangeTheOrderOfEntrantSprites: '{}' of look '{}' shows {}, in none of the lists; "
                        "it goes on top",
                        sr->gameObject().name(), look->gameObject().name(),
                        sr->sprite() ? sr->sprite()->reference : std::string("no sprite"));
                    // The same number as the sixth list's index, so unlisted sprites sort beside
                    // the listed others.
                    order = OtherOrder;
                }
                sprites.push_back({Ref<GameObject>(&sr->gameObject()), order});
            }
            // Stable, so that parts of one layer keep the order in which they were found.
            std::stable_sort(
                sprites.begin(), sprites.end(),
                [](const SpriteOrderData& a, const SpriteOrderData& b) { return a.Order < b.Order; });
            // Hair, face and glasses have orders 2, 0 and 3 and so get the indices 1, 0 and 2;
            // going upwards fills the front places first.
            for (std::size_t i = 0; i < sprites.size(); ++i)
                if (GameObject* obj = sprites[i].Object.Get())
                    obj->transform().SetSiblingIndex(static_cast<int>(i));
        }
    }
}

}  // namespace vk
