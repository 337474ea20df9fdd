#pragma once
// A type's name for messages, without the registry: light enough for any header's templates.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace vk {

// The registered name of a type, or its demangled C++ name without the namespace.
std::string ReadableTypeName(const std::type_info& type);
std::string ReadableTypeName(std::type_index type);

}  // namespace vk
