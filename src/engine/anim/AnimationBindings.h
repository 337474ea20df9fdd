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
