/*
 * Gives tests plain values, containers, owned records and references to work on. A clock refers to
 * a lamp, an object and a counter asset, while a counter can refer to another counter and a lock
 * to a lock, so chains and cycles can be formed.
 */
#pragma once
// Small registered types for the data-layer tests: components with references and a response list, an asset,
// and a polymorphic record family.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ResponseList.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk::test {

struct TestShape {
    // Virtual because TestCounterAsset deletes circles and squares through a TestShape pointer.
    virtual ~TestShape() = default;
    std::string Label;
};
struct TestCircle : TestShape {
    float Radius = 0;
};
struct TestSquare : TestShape {
    int Side = 0;
};

// No enumerator is 0, so a zeroed value matches none of the names.
enum class TestColour : int { Red = 1, Green = 2, Blue = 4 };

class TestCounterAsset : public Asset {
public:
    int Value = 0;
    std::vector<std::string> Tags;
    std::vector<std::unique_ptr<TestShape>> Shapes;
    std::map<std::string, int> Limits;
    TestColour Colour = TestColour::Red;
    AssetRef<TestCounterAsset> Next;
    Vector3 Offset;
};

class TestLamp : public Component {
public:
    TestLamp() = default;
    TestLamp(const TestLamp&) = default;
    void SwitchOn() { ++switchedOn; }
    void SetLevel(int level) { Level = level; }
    int Level = 0;
    // Counts calls instead of holding a flag: two SwitchOn calls leave 2.
    int switchedOn = 0;
};

class TestLock : public Component {
    // Lets the registration outside the class reach the private _code.
    VK_REFLECTABLE;

public:
    TestLock() = default;
    TestLock(const TestLock&) = default;
    int code() const { return _code; }
    Ref<TestLock> Self;

private:
    int _code = 0;
};

class TestClock : public Component {
public:
    TestClock() = default;
    TestClock(const TestClock&) = default;
    float Speed = 1;
    Ref<TestLamp> Lamp;
    Ref<GameObject> Drawer;
    Ref<TestCounterAsset> Counter;
    ResponseList<> OnDone;
};

}  // namespace vk::test
