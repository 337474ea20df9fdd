#pragma once
// The save codec: indented JSON in which every record, table and list names its type in a first member
// "$type" (lists keep their elements in "$values"), so a record read back is of the kind that was written,
// derived kinds included. Reading accepts a "$type" only when it is the expected type or a registered record
// type derived from it; anything else is a decoding error that names the member. Numbers, texts and booleans
// are plain, enumerations are numbers, empty references null. Members come from the type registry, so no
// record has JSON code of its own. Type names: engine/reflect/CodecTypeName.h.
//
//   std::string text = JsonConverter::Serialize(assets);                 // PlayerAssetSaveData
//   auto task = JsonConverter::Deserialize<std::unique_ptr<Task>>(text);  // the derived kind that was
//   written int part = JsonConverter::Deserialize<int>("2");

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/TypeRegistry.h"

namespace vk {

// The day file's table: key to the text of that key's own JSON.
using StringTable = std::map<std::string, std::string>;

// A text that is not JSON, or JSON that does not fit the type asked for. The message names the member.
class JsonDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an untyped read found: the string table, a registered record, or a plain value.
class DecodedValue {
public:
    const StringTable* table() const { return _isTable ? &_table : nullptr; }
    const TypeInfo* recordType() const { return _type; }
    // The record as T (its own type or a base); null when it is none, or not a T.
    template <typename T>
    T* As() const {
        const TypeInfo* want = TypeRegistry::Instance().Find<T>();
        return _record && want ? static_cast<T*>(_type->UpcastTo(_record.get(), *want)) : nullptr;
    }
    // A number, text, boolean, null, or an object or array without "$type".
    const nlohmann::json& plain() const { return _plain; }

private:
    friend class JsonConverter;
    bool _isTable = false;
    StringTable _table;
    const TypeInfo* _type = nullptr;
    std::unique_ptr<void, void (*)(void*)> _record{nullptr, [](void*) {}};
    nlohmann::json _plain;
};

class JsonConverter {
public:
    template <typename T>
    static std::string Serialize(const T& value) {
        WriteContext ctx;
        ctx.SetTypeNames(true);
        Json out;
        if constexpr (std::is_polymorphic_v<T>) {
            // A record passed through its base is written as the kind it is.
            auto [most, info] = MostDerived(&value);
            if (!info)
                throw std::invalid_argument("cannot save the unregistered type " +
                                            ReadableTypeName(typeid(value)));
            out = Json::object();
            out["$type"] = info->name;
            WriteRecordFields(*info, most, out, ctx);
        } else {
            Codec<T>::Write(value, out, ctx);
        }
        return Dump(out);
    }

    // A T, or for T = std::unique_ptr<Base> the record kind the text names. Throws JsonDecodeError.
    template <typename T>
    static T Deserialize(std::string_view text, std::string_view source = "JSON text") {
        Json in = Parse(text, source);
        ReadContext ctx{std::string(source)};
        ctx.SetTypeNames(true);
        T value{};
        Codec<T>::Read(value, in, ctx);
        ThrowIfFailed(ctx);
        return value;
    }

    // The string table, or the registered record the outermost "$type" names, or a plain value. A "$type"
    // that names anything else fails. Throws JsonDecodeError.
    static DecodedValue Deserialize(std::string_view text, std::string_view source = "JSON text");

    // The type name the string table carries.
    static const std::string& StringTableTypeName();

private:
    static nlohmann::json Parse(std::string_view text, std::string_view source);
    static std::string Dump(const nlohmann::json& value);
    static void ThrowIfFailed(const ReadContext& ctx);
};

}  // namespace vk
