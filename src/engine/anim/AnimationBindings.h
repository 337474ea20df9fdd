#pragma once
// How clips reach the properties they animate: setters registered by component type name and property name.
// Each module registers its own types (the transform's are built in; renderers add colour and sprite).

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace vk {

class AnimationBindings {
public:
    struct Binding {
        std::function<Component*(GameObject&)> find;
        std::function<void(Component&, float)> setFloat;
        std::function<void(Component&, const std::string&)> setString;
        // A string that names an object (a sprite by reference): `resolve` finds the object once and the
        // animator keeps it while the key holds; `setObject` takes what `resolve` gave.
        std::function<Object*(const std::string&)> resolve;
        std::function<void(Component&, Object*)> setObject;
    };

    template <typename T>
    static void RegisterFloat(std::string component, std::string property,
                              std::function<void(T&, float)> set) {
        Binding& b = Slot(std::move(component), std::move(property));
        b.find = &Find<T>;
        b.setFloat = [set = std::move(set)](Component& c, float v) { set(static_cast<T&>(c), v); };
    }
    template <typename T>
    static void RegisterString(std::string component, std::string property,
                               std::function<void(T&, const std::string&)> set) {
        Binding& b = Slot(std::move(component), std::move(property));
        b.find = &Find<T>;
        b.setString = [set = std::move(set)](Component& c, const std::string& v) {
            set(static_cast<T&>(c), v);
        };
    }
    // A string property whose value names an object of type R found by `resolve` (never called with a
    // result of another resolver, so the cast back is sound); setString resolves and sets in one.
    template <typename T, typename R>
    static void RegisterReference(std::string component, std::string property,
                                  std::function<R*(std::string_view)> resolve,
                                  std::function<void(T&, R*)> set) {
        Binding& b = Slot(std::move(component), std::move(property));
        b.find = &Find<T>;
        b.resolve = [resolve](const std::string& v) -> Object* { return resolve(v); };
        b.setObject = [set](Component& c, Object* o) { set(static_cast<T&>(c), static_cast<R*>(o)); };
        b.setString = [resolve = std::move(resolve), set = std::move(set)](
                          Component& c, const std::string& v) { set(static_cast<T&>(c), resolve(v)); };
    }
    // "color.r", "color.g", "color.b", "color.a" for any type with color()/SetColor(Color).
    template <typename T>
    static void RegisterColor(const std::string& component) {
        auto channel = [&](const char* name, float Color::*field) {
            RegisterFloat<T>(component, name, [field](T& t, float v) {
                Color c = t.color();
                c.*field = v;
                t.SetColor(c);
            });
        };
        channel("color.r", &Color::r);
        channel("color.g", &Color::g);
        channel("color.b", &Color::b);
        channel("color.a", &Color::a);
    }

    static const Binding* Lookup(std::string_view component, std::string_view property);

private:
    template <typename T>
    static Component* Find(GameObject& go) {
        return go.GetComponent<T>();
    }
    static Binding& Slot(std::string component, std::string property);
    static std::unordered_map<std::string, Binding>& Table();
};

}  // namespace vk
