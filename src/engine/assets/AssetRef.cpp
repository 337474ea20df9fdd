/*
 * Tolerates an unresolved id under "sprites/" for a Sprite member until some resolver covers that
 * id.
 */
#include "engine/assets/AssetRef.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk::detail {

bool IsLenientReference(std::string_view id, std::type_index want) {
    return id.substr(0, 8) == "sprites/" && !AssetDatabase::HasResolverFor(id) &&
           ReadableTypeName(want) == "Sprite";
}

}  // namespace vk::detail
