#pragma once
// Reading one resource file: assets come from the asset database, "$obj" paths from the document's own
// objects once they are all built.

#include <string>
#include <vector>

#include "engine/reflect/CodecContext.h"

namespace vk {

class GameObject;

class DocumentReadContext : public ReadContext {
public:
    explicit DocumentReadContext(std::string file) : ReadContext(std::move(file)) {}

    Object* ResolveAsset(std::string_view id, std::type_index want, bool quietIfMissing) override;
    void ResolveObjectLater(std::string path, std::type_index want,
                            std::function<void(Object*)> set) override;

    // Sets every "$obj" reference against the document's roots, then runs the deferred bindings. A prefab has
    // one root and its paths start below it; a scene's paths start with a root's name.
    void Finish(const std::vector<GameObject*>& roots);

    // "Desk/Stamp#Stamp" against the roots; null when it leads nowhere.
    static Object* FindByPath(const std::vector<GameObject*>& roots, std::string_view path,
                              std::type_index want);

private:
    struct Pending {
        std::string path;
        std::string member;
        std::type_index want;
        std::function<void(Object*)> set;
    };
    std::vector<Pending> _pending;
};

}  // namespace vk
