/*
 * Supplies the names for "$type" and checks incoming ones by exact text. UnwrapCodecList tests a
 * list's shape, then its type name, then its contents, and stops at the first failure, which is
 * reported on the context.
 */
#include "engine/reflect/CodecTypeName.h"

#include <fmt/format.h>

#include "engine/reflect/CodecContext.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

std::string RegisteredTypeName(std::type_index type) {
    if (const EnumInfo* e = EnumRegistry::Instance().Find(type)) return e->name;
    return ReadableTypeName(type);
}

bool CheckCodecTypeName(const nlohmann::json& value, const std::string& expected, ReadContext& ctx) {
    // Extends the member path, so the error points at the "$type" key and not at the value around
    // it.
    MemberScope scope(ctx, "$type");
    if (!value.is_string()) {
        ctx.Error(fmt::format("expected the type name '{}', found {}", expected, JsonKindName(value)));
        return false;
    }
    if (value.get_ref<const std::string&>() != expected) {
        ctx.Error(fmt::format("the type '{}' is not allowed here: expected '{}'",
                              value.get_ref<const std::string&>(), expected));
        return false;
    }
    return true;
}

const nlohmann::json* UnwrapCodecList(const nlohmann::json& in, const std::string& expected,
                                      ReadContext& ctx) {
    auto type = in.find("$type");
    auto values = in.find("$values");
    // The size test refuses extra keys even when both needed ones are present. A value that is no
    // object fails here too, as find() gives end().
    if (type == in.end() || values == in.end() || in.size() != 2) {
        ctx.Error(fmt::format("expected a list {{\"$type\": \"{}\", \"$values\": [...]}}", expected));
        return nullptr;
    }
    if (!CheckCodecTypeName(*type, expected, ctx)) return nullptr;
    if (!values->is_array()) {
        MemberScope scope(ctx, "$values");
        ReportKind(ctx, "an array", *values);
        return nullptr;
    }
    // Points into `in`, which must outlive its use.
    return &*values;
}

}  // namespace vk
