#include "engine/reflect/JsonConverter.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "engine/base/JsonOversizedNumbers.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonNesting.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// A value of a string table that is not text (a hand edit, a refused number) is dropped alone, so the
// table's other keys are read and kept by the next write.
void DropEntriesThatAreNotText(nlohmann::json& table, std::string_view source) {
    for (auto it = table.begin(); it != table.end();) {
        if (it.key() != "$type" && !it->is_string()) {
            Log::Error("{}: the entry \"{}\" holds no text; it is dropped", source, it.key());
            it = table.erase(it);
        } else {
            ++it;
        }
    }
}

using OrderedJson = nlohmann::ordered_json;
// The insertion-ordered object's storage: members appended here skip the lookup for a member of the same
// name, which is linear in the object's size (the source object's names are already unique).
using OrderedMembers = std::vector<std::pair<const std::string, OrderedJson>>;

// nlohmann's default object sorts its members; the file format wants "$type" first in every object, so the
// tree is copied into an insertion-ordered one with "$type" moved to the front. The copy walks the tree with
// a work list, and each container gets its whole size before its children are filled in, so the places of
// the children handed to the work list stay put.
OrderedJson TypeFirst(const nlohmann::json& root) {
    OrderedJson out;
    std::vector<std::pair<const nlohmann::json*, OrderedJson*>> pending{{&root, &out}};
    while (!pending.empty()) {
        auto [in, target] = pending.back();
        pending.pop_back();
        if (in->is_object()) {
            *target = OrderedJson::object();
            auto& members = static_cast<OrderedMembers&>(target->get_ref<OrderedJson::object_t&>());
            members.reserve(in->size());
            if (auto type = in->find("$type"); type != in->end()) {
                members.emplace_back("$type", OrderedJson());
                pending.emplace_back(&*type, &members.back().second);
            }
            for (auto it = in->begin(); it != in->end(); ++it) {
                if (it.key() == "$type") continue;
                members.emplace_back(it.key(), OrderedJson());
                pending.emplace_back(&it.value(), &members.back().second);
            }
        } else if (in->is_array()) {
            *target = OrderedJson::array();
            auto& elements = target->get_ref<OrderedJson::array_t&>();
            elements.resize(in->size());
            for (std::size_t i = 0; i < in->size(); ++i) pending.emplace_back(&(*in)[i], &elements[i]);
        } else {
            *target = OrderedJson(*in);
        }
    }
    return out;
}

}  // namespace

const std::string& JsonConverter::StringTableTypeName() {
    static const std::string name = CodecTypeName<StringTable>::Get();
    return name;
}

nlohmann::json JsonConverter::Parse(std::string_view text, std::string_view source) {
    // The messages name the place, never the text: a save file may hold anything.
    try {
        nlohmann::json doc = nlohmann::json::parse(WithOversizedNumbersNulled(std::string(text), source));
        // Reading records walks the tree recursively; a hostile nesting would exhaust the stack first.
        if (JsonNestingDepth(doc) > kMaxJsonNesting)
            throw JsonDecodeError(
                fmt::format("{}: nested more than {} levels deep", source, kMaxJsonNesting));
        return doc;
    } catch (const nlohmann::json::parse_error& e) {
        throw JsonDecodeError(fmt::format("{}: not valid JSON (at byte {})", source, e.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw JsonDecodeError(fmt::format("{}: a number is out of range", source));
    } catch (const nlohmann::json::exception& e) {
        throw JsonDecodeError(fmt::format("{}: not readable JSON (error {})", source, e.id));
    }
}

std::string JsonConverter::Dump(const nlohmann::json& value) {
    return TypeFirst(value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonConverter::ThrowIfFailed(const ReadContext& ctx) {
    if (!ctx.HasErrors()) return;
    std::string message = ctx.Errors().front();
    if (ctx.Errors().size() > 1) message += fmt::format(" (and {} more errors)", ctx.Errors().size() - 1);
    throw JsonDecodeError(message);
}

DecodedValue JsonConverter::Deserialize(std::string_view text, std::string_view source) {
    Json in = Parse(text, source);
    DecodedValue out;
    auto type = in.is_object() ? in.find("$type") : in.end();
    if (type == in.end()) {
        out._plain = std::move(in);
        return out;
    }
    ReadContext ctx{std::string(source)};
    ctx.SetTypeNames(true);
    const TypeInfo* info =
        type->is_string() ? TypeRegistry::Instance().Find(type->get<std::string>()) : nullptr;
    if (type->is_string() && *type == StringTableTypeName()) {
        DropEntriesThatAreNotText(in, source);
        Codec<StringTable>::Read(out._table, in, ctx);
        out._isTable = true;
    } else if (info && info->createRecord) {
        out._type = info;
        out._record = std::unique_ptr<void, void (*)(void*)>(info->createRecord(), info->destroyRecord);
        ReadRecordFields(*info, out._record.get(), in, ctx);
    } else {
        MemberScope scope(ctx, "$type");
        ctx.Error(fmt::format("the type {} is not the string table nor a saved record type", type->dump()));
    }
    ThrowIfFailed(ctx);
    return out;
}

}  // namespace vk
