// Component look-ups keep what each class is, per concrete class: a class asked first must not decide the
// answer for a class derived from it, and an interface that is not the first base must come back at its own
// address.

#include <gtest/gtest.h>

#include "engine/object/ComponentCast.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

struct IPlaced {
    virtual ~IPlaced() = default;
    virtual int Place() const = 0;
};
struct ILabelled {
    virtual ~ILabelled() = default;
    virtual const char* Label() const = 0;
};

class Plain : public Component {};
class Marker : public Component, public ILabelled {
public:
    const char* Label() const override { return "marker"; }
    int tagValue = 7;
};
// Derived from a class without the interface, and with two interfaces after the Component part.
class PlacedMarker : public Plain, public IPlaced, public ILabelled {
public:
    explicit PlacedMarker(int place = 3) : _place(place) {}
    int Place() const override { return _place; }
    const char* Label() const override { return "placed"; }

private:
    int _place;
};

class ComponentCastTest : public test::EngineTest {};

TEST_F(ComponentCastTest, EachClassGetsTheAnswerOfADynamicCastWhateverWasAskedBefore) {
    GameObject* go = GameObject::Create("Box");
    auto* plain = go->AddComponent<Plain>();
    auto* marker = go->AddComponent<Marker>();
    auto* placed = go->AddComponent<PlacedMarker>(5);
    GameObject* other = GameObject::Create("Other");
    auto* placedAgain = other->AddComponent<PlacedMarker>(9);

    // Asked twice each: the first answer is worked out, the second read back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (Component* c : {static_cast<Component*>(plain), static_cast<Component*>(marker),
                             static_cast<Component*>(placed), static_cast<Component*>(placedAgain)}) {
            EXPECT_EQ(ComponentAs<ILabelled>(c), dynamic_cast<ILabelled*>(c));
            EXPECT_EQ(ComponentAs<IPlaced>(c), dynamic_cast<IPlaced*>(c));
            EXPECT_EQ(ComponentAs<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(ComponentAs<const ILabelled>(static_cast<const Component*>(c)),
                      dynamic_cast<const ILabelled*>(c));
        }
    }
    // The interfaces work through the pointers handed back, per object.
    EXPECT_EQ(go->GetComponent<IPlaced>()->Place(), 5);
    EXPECT_EQ(other->GetComponent<IPlaced>()->Place(), 9);
    EXPECT_STREQ(go->GetComponent<ILabelled>()->Label(), "marker");
    auto labels = go->GetComponents<ILabelled>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_STREQ(labels[1]->Label(), "placed");
    EXPECT_EQ(go->GetComponent<Marker>()->tagValue, 7);
    // A derived class counts as its base; the base does not count as the derived class.
    EXPECT_EQ(go->GetComponents<Plain>().size(), 2u);
    EXPECT_EQ(ComponentAs<PlacedMarker>(plain), nullptr);
    EXPECT_EQ(ComponentAs<Marker>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace vk
