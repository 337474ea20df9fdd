/*
 * Keeps one table from "component.property" keys to the functions that find a component and set
 * its property. The Transform axes are entered when the table is first used; other types are added
 * through Slot, and Lookup only reads.
 */
#include "engine/anim/AnimationBindings.h"

#include "engine/object/Transform.h"

namespace vk {

namespace {
// "Transform" and "localPosition.x" give "Transform.localPosition.x".
std::string Key(std::string_view component, std::string_view property) {
    std::string k(component);
    k += '.';
    k += property;
    return k;
}

template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
void RegisterAxes(std::unordered_map<std::string, AnimationBindings::Binding>& table, const char* name) {
    for (auto [suffix, axis] : {std::pair{".x", &Vector3::x}, {".y", &Vector3::y}, {".z", &Vector3::z}}) {
        auto& b = table[Key("Transform", std::string(name) + suffix)];
        b.find = [](GameObject& go) -> Component* { return &go.transform(); };
        b.setFloat = [axis = axis](Component& c, float v) {
            auto& t = static_cast<Transform&>(c);
            // Only whole vectors can be set, so the current one is read, one axis replaced and the
            // result written back; the other two axes keep their values.
            Vector3 p = (t.*Get)();
            p.*axis = v;
            (t.*Set)(p);
        };
    }
}
}  // namespace

std::unordered_map<std::string, AnimationBindings::Binding>& AnimationBindings::Table() {
    // Built on first use, so a module may register during static initialization.
    static std::unordered_map<std::string, Binding> table = [] {
        std::unordered_map<std::string, Binding> t;
        RegisterAxes<&Transform::localPosition, &Transform::SetLocalPosition>(t, "localPosition");
        RegisterAxes<&Transform::localScale, &Transform::SetLocalScale>(t, "localScale");
        RegisterAxes<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t, "localEulerAngles");
        return t;
    }();
    return table;
}

AnimationBindings::Binding& AnimationBindings::Slot(std::string component, std::string property) {
    // Creates an empty binding for a new key; registering a key again replaces the functions it
    // assigns.
    return Table()[Key(component, property)];
}

const AnimationBindings::Binding* AnimationBindings::Lookup(std::string_view component,
                                                            std::string_view property) {
    auto& table = Table();
    // Uses find, so asking for an unknown property adds no entry and gives null.
    auto it = table.find(Key(component, property));
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace vk
