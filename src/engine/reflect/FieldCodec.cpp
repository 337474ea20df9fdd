/*
 * Reads registered records, groups of floats and object references from JSON, writes the first
 * two, and checks the arguments of reflected calls. Reading a record looks up the registration of
 * each JSON member and calls its read function, which runs a codec; a nested record comes back
 * here through that codec, and writing walks the same way outwards. Errors in the data go to the
 * context, while CheckMethodArguments throws.
 */
#include "engine/reflect/FieldCodec.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

std::string JsonKindName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

void ReportKind(ReadContext& ctx, const char* expected, const Json& got) {
    ctx.Error(fmt::format("wrong JSON kind: expected {}, found {}", expected, JsonKindName(got)));
}

// Gives the codec templates their access to the registry. The result is null for a type that is
// not registered, so callers test it before use.
const TypeInfo* FindTypeInfo(std::type_index type) {
    return TypeRegistry::Instance().Find(type);
}
const TypeInfo* FindTypeInfo(std::string_view name) {
    return TypeRegistry::Instance().Find(name);
}

// Members absent from the JSON keep the value the record already has. An unknown or bad member is
// reported and the loop goes on, so one load can list several errors.
void ReadRecordFields(const TypeInfo& info, void* owner, const Json& in, ReadContext& ctx) {
    if (!in.is_object()) return ReportKind(ctx, "an object", in);
    for (auto it = in.begin(); it != in.end(); ++it) {
        const std::string& key = it.key();
        if (key == "$type") {
            // A record held by value can only be its own type; derived records come through pointers.
            if (ctx.typeNames()) CheckCodecTypeName(it.value(), info.name, ctx);
            continue;
        }
        // Starts again from the record for each member, so an owner pointer moved by one lookup
        // cannot carry over into the next.
        void* fieldOwner = owner;
        const FieldInfo* field = info.FindField(key, fieldOwner);
        if (!field) {
            ctx.Error(fmt::format("unknown member '{}' of {}", key, info.name));
            continue;
        }
        MemberScope scope(ctx, key);
        field->read(field->In(fieldOwner), it.value(), ctx);
    }
}

// An object passed in is kept, not replaced: callers put "$type" into it first, and clearing it
// here would lose that member.
void WriteRecordFields(const TypeInfo& info, const void* owner, Json& out, WriteContext& ctx) {
    if (!out.is_object()) out = Json::object();
    // The cast only satisfies the walk's signature; the write functions take the member as const,
    // so the record is not changed.
    info.ForEachField(const_cast<void*>(owner), [&](const FieldInfo& f, void* fieldOwner) {
        Json value;
        f.write(f.In(fieldOwner), value, ctx);
        out[f.name] = std::move(value);
    });
}

// Data without "$type" means the base itself, so only a derived record has to name its type. The
// caller must handle null, which follows an error already reported.
const TypeInfo* ResolveRecordType(const Json& in, const TypeInfo& base, ReadContext& ctx) {
    auto it = in.find("$type");
    if (it == in.end()) return &base;
    if (!it->is_string()) {
        MemberScope scope(ctx, "$type");
        ReportKind(ctx, "a type name", *it);
        return nullptr;
    }
    const TypeInfo* type = FindTypeInfo(it->get<std::string>());
    if (!type) {
        ctx.Error(fmt::format("unknown type '{}'", it->get<std::string>()));
        return nullptr;
    }
    if (!type->DerivesFrom(base)) {
        ctx.Error(fmt::format("the type '{}' is not a {}", type->name, base.name));
        return nullptr;
    }
    return type;
}

// Sets only the floats the data gives: [5] read over x = 1, y = 2 leaves 5 and 2, and so does
// {"x": 5}. An array that is too long is refused before anything is stored.
void ReadFloats(float* out, const char* const* names, int count, const Json& in, ReadContext& ctx) {
    if (in.is_array()) {
        if (in.size() > static_cast<std::size_t>(count))
            return ctx.Error(fmt::format("expected at most {} numbers, found {}", count, in.size()));
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!in[i].is_number()) return ReportKind(ctx, "a number", in[i]);
            MemberScope scope(ctx, fmt::format("[{}]", i));
            ReadFiniteNumber(out[i], in[i], ctx);
        }
        return;
    }
    if (!in.is_object()) return ReportKind(ctx, "an object or an array of numbers", in);
    for (auto it = in.begin(); it != in.end(); ++it) {
        int index = -1;
        for (int i = 0; i < count; ++i)
            if (it.key() == names[i]) index = i;
        MemberScope scope(ctx, it.key());
        if (index < 0) {
            ctx.Error(fmt::format("unknown member '{}'", it.key()));
            continue;
        }
        if (!it->is_number()) {
            ReportKind(ctx, "a number", *it);
            continue;
        }
        ReadFiniteNumber(out[index], *it, ctx);
    }
}

void WriteFloats(const float* in, const char* const* names, int count, Json& out) {
    out = Json::object();
    for (int i = 0; i < count; ++i) out[names[i]] = in[i];
}

namespace detail {

// The assign callback does the typed part: it returns false when the object cannot become the
// member's type, which is reported here. JSON null returns at once and leaves the reference as the
// caller prepared it.
void ReadReference(const Json& in, ReadContext& ctx, std::type_index want,
                   std::function<bool(Object*)> assign) {
    if (in.is_null()) return;
    if (!in.is_object() || in.size() != 1 || (!in.contains("$obj") && !in.contains("$ref")))
        return ctx.Error(fmt::format(
            "wrong JSON kind: expected a reference {{\"$obj\": ...}} or {{\"$ref\": ...}}, found {}",
            JsonKindName(in)));
    std::string typeName = ReadableTypeName(want);
    if (auto ref = in.find("$ref"); ref != in.end()) {
        if (!ref->is_string()) return ReportKind(ctx, "a resource id", *ref);
        std::string id = ref->get<std::string>();
        Object* o = ctx.ResolveAsset(id, want, false);
        if (o && !assign(o))
            ctx.Error(fmt::format("the reference '{}' is a {}, not a {}", id, ReadableTypeName(typeid(*o)),
                                  typeName));
        return;
    }
    // The check above allowed exactly one member and the "$ref" case has returned, so "$obj" must
    // exist; the const operator[] requires that.
    const Json& path = in["$obj"];
    if (!path.is_string()) return ReportKind(ctx, "an object path", path);
    std::string p = path.get<std::string>();
    std::string member = ctx.MemberPath();
    ReadContext* c = &ctx;
    // The callback may run after this read has returned, so it holds its own copies of the path,
    // names and assign function. The context is held by pointer and must outlive it.
    ctx.ResolveObjectLater(p, want, [c, p, member, typeName, assign = std::move(assign)](Object* o) {
        if (!o || assign(o)) return;
        // Puts the remembered member path back for the length of the message, so the error names
        // the member that holds the reference; the Pop below must match it.
        c->Push(member);
        c->Error(
            fmt::format("the reference '{}' is a {}, not a {}", p, ReadableTypeName(typeid(*o)), typeName));
        c->Pop();
    });
}

// Types must match exactly, with no conversion: a method taking a float refuses an int. The casts
// that follow a successful check rely on this, and on no pointer being null.
void CheckMethodArguments(std::string_view name, const std::vector<std::type_index>& params,
                          const std::vector<ArgRef>& args) {
    if (args.size() != params.size())
        throw std::invalid_argument(
            fmt::format("method '{}' takes {} arguments, given {}", name, params.size(), args.size()));
    for (std::size_t i = 0; i < args.size(); ++i)
        if (args[i].type != params[i] || !args[i].ptr)
            throw std::invalid_argument(fmt::format("method '{}': argument {} is a {}, expected a {}", name,
                                                    i + 1, ReadableTypeName(args[i].type),
                                                    ReadableTypeName(params[i])));
}

}  // namespace detail

}  // namespace vk
