/*
 * Registers the test types by name, each with its base and listed fields, so a field renamed in
 * the header must be renamed here too.
 */
#include "support/DataFixtures.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

using namespace vk::test;

VK_TYPE(TestShape, TestShape, Label);
VK_TYPE(TestCircle, TestShape, Radius);
VK_TYPE(TestSquare, TestShape, Side);
VK_TYPE(TestCounterAsset, Asset, Value, Tags, Shapes, Limits, Colour, Next, Offset);
VK_TYPE(TestLamp, Component, Level);
// SwitchOn changes switchedOn, which the lamp's field list leaves out.
VK_METHODS(TestLamp, SwitchOn, SetLevel);
VK_TYPE(TestLock, Component, _code, Self);
VK_TYPE(TestClock, Component, Speed, Lamp, Drawer, Counter, OnDone);
VK_ENUM(TestColour, Red, (Green, "The colour of grass"), Blue);

}  // namespace vk
