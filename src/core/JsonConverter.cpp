/*
 * Turns JSON text into a string table, a registered record or a plain tree, and writes trees back
 * as text. Deserialize parses first, chooses the target by the "$type" member, then reads through
 * a ReadContext that gathers errors. ThrowIfFailed turns these into one JsonDecodeError at the
 * end.
 */
#include "core/JsonConverter.h"

#include <fmt/format.h>

namespace vk {
namespace {

// nlohmann's default object sorts its members; the file format wants "$type" first in every object, so the
// tree is copied into an insertion-ordered one with "$type" moved to the front.
nlohmann::ordered_json TypeFirst(const nlohmann::json& in) {
    if (in.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        if (auto type = in.find("$type"); type != in.end()) out["$type"] = TypeFirst(*type);
        for (auto it = in.begin(); it != in.end(); ++it)
            if (it.key() != "$type") out[it.key()] = TypeFirst(it.value());
        return out;
    }
    if (in.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        // Lists are walked too, so an object inside one also gets its "$type" first.
        for (const auto& e : in) out.push_back(TypeFirst(e));
        return out;
    }
    return nlohmann::ordered_json(in);
}

}  // namespace

const std::string& JsonConverter::StringTableTypeName() {
    static const std::string name = CodecTypeName<StringTable>::Get();
    return name;
}

nlohmann::json JsonConverter::Parse(std::string_view text, std::string_view source) {
    // The messages name the place, never the text: a save file may hold anything.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw JsonDecodeError(fmt::format("{}: not valid JSON (at byte {})", source, e.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // Reached by a number too large for a double, such as 1e999. This handler and the one
        // before it must precede the general one, which is their base class.
        throw JsonDecodeError(fmt::format("{}: a number is out of range", source));
    } catch (const nlohmann::json::exception& e) {
        throw JsonDecodeError(fmt::format("{}: not readable JSON (error {})", source, e.id));
    }
}

std::string JsonConverter::Dump(const nlohmann::json& value) {
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw.
    return TypeFirst(value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonConverter::ThrowIfFailed(const ReadContext& ctx) {
    if (!ctx.HasErrors()) return;
    std::string message = ctx.Errors().front();
    // Three gathered errors give the first message followed by "(and 2 more errors)".
    if (ctx.Errors().size() > 1) message += fmt::format(" (and {} more errors)", ctx.Errors().size() - 1);
    throw JsonDecodeError(message);
}

DecodedValue JsonConverter::Deserialize(std::string_view text, std::string_view source) {
    Json in = Parse(text, source);
    DecodedValue out;
    auto type = in.is_object() ? in.find("$type") : in.end();
    // A value that is no object, or an object without "$type", is kept whole as a plain tree.
    if (type == in.end()) {
        out._plain = std::move(in);
        return out;
    }
    ReadContext ctx{std::string(source)};
    ctx.SetTypeNames(true);
    const TypeInfo* info =
        type->is_string() ? TypeRegistry::Instance().Find(type->get<std::string>()) : nullptr;
    // A "$type" that is not a string fails this test and leaves info null, so it ends in the error
    // branch.
    if (type->is_string() && *type == StringTableTypeName()) {
        Codec<StringTable>::Read(out._table, in, ctx);
        out._isTable = true;
    } else if (info && info->createRecord) {
        out._type = info;
        // The pointer is untyped, so it carries the destroy function of the same type; owning the
        // record before its fields are read frees it if reading throws.
        out._record = std::unique_ptr<void, void (*)(void*)>(info->createRecord(), info->destroyRecord);
        ReadRecordFields(*info, out._record.get(), in, ctx);
    } else {
        MemberScope scope(ctx, "$type");
        ctx.Error(fmt::format("the type {} is not the string table nor a saved record type", type->dump()));
    }
    // Must come before the return, so that a partly read value never reaches the caller.
    ThrowIfFailed(ctx);
    return out;
}

}  // namespace vk
