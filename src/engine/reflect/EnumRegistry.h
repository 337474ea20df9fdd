#pragma once
// Names, values and descriptions of enumerations, for data, the editor rows and parsing text:
//
//   VK_ENUM(DocumentType, Passport, IdCard, (EntryTicket, "Entry ticket"))   // at namespace scope in vk
//
// An entry in parentheses carries a description. Parsing ignores case, accepts numeric text and, for flag
// sets, comma-separated lists of names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/DeferredRegistration.h"
#include "engine/reflect/Preprocessor.h"

namespace vk {

struct EnumEntry {
    std::string name;
    std::int64_t value = 0;
    std::string description;
};

struct EnumInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<EnumEntry> entries;  // in declaration order

    const EnumEntry* FindByValue(std::int64_t value) const;
    const EnumEntry* FindByName(std::string_view name) const;  // case-insensitive
    // A name, a number, or "A, B" (the values or-ed together); nullopt when any part is unknown.
    std::optional<std::int64_t> Parse(std::string_view text) const;
    // Whether data may hold the number: the value of an entry, or for a set of flags (most entries are
    // single bits; others, such as kinds numbered past the bits, may sit beside them) a combination of the
    // single-bit entries.
    bool Holds(std::int64_t value) const;
    // The entry's name; for a value no entry has, the or-ed names of its flags, or the number.
    std::string NameOf(std::int64_t value) const;
    // The description, or the name when the entry has none.
    std::string DescriptionOf(std::int64_t value) const;
};

class EnumRegistry {
public:
    static EnumRegistry& Instance();
    void Register(EnumInfo info);
    const EnumInfo* Find(std::type_index type) const;
    const EnumInfo* Find(std::string_view name) const;
    template <typename E>
    const EnumInfo* Find() const {
        return Find(std::type_index(typeid(E)));
    }

private:
    std::unordered_map<std::type_index, EnumInfo> _byType;
};

template <typename E>
std::string EnumName(E value) {
    const EnumInfo* info = EnumRegistry::Instance().Find<E>();
    return info ? info->NameOf(static_cast<std::int64_t>(value))
                : std::to_string(static_cast<std::int64_t>(value));
}

template <typename E>
std::string EnumDescription(E value) {
    const EnumInfo* info = EnumRegistry::Instance().Find<E>();
    return info ? info->DescriptionOf(static_cast<std::int64_t>(value))
                : std::to_string(static_cast<std::int64_t>(value));
}

template <typename E>
std::optional<E> ParseEnum(std::string_view text) {
    const EnumInfo* info = EnumRegistry::Instance().Find<E>();
    if (!info) return std::nullopt;
    auto v = info->Parse(text);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

// Every declared value of the enumeration, in declaration order.
template <typename E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    if (const EnumInfo* info = EnumRegistry::Instance().Find<E>())
        for (const auto& e : info->entries) out.push_back(static_cast<E>(e.value));
    return out;
}

}  // namespace vk

#define VK_DETAIL_ENUM_PLAIN(E, v) ::vk::EnumEntry{#v, static_cast<std::int64_t>(E::v), {}},
#define VK_DETAIL_ENUM_DESC(E, v, desc) ::vk::EnumEntry{#v, static_cast<std::int64_t>(E::v), desc},
#define VK_DETAIL_ENUM_DESC_X(...) VK_DETAIL_ENUM_DESC(__VA_ARGS__)
#define VK_DETAIL_ENUM_0(E, v) VK_DETAIL_ENUM_PLAIN(E, v)
#define VK_DETAIL_ENUM_1(E, v) VK_DETAIL_ENUM_DESC_X(E, VK_PP_STRIP v)
#define VK_DETAIL_ENUM_ENTRY(E, v) VK_PP_CAT(VK_DETAIL_ENUM_, VK_PP_IS_PAREN(v))(E, v)

#define VK_ENUM(E, ...)                                                                             \
    static ::vk::detail::DeferredRegistration VK_PP_CAT(vk_enum_registrar_, __COUNTER__)([] {       \
        ::vk::EnumRegistry::Instance().Register(                                                    \
            ::vk::EnumInfo{#E, typeid(E), {VK_PP_FOR_EACH(VK_DETAIL_ENUM_ENTRY, E, __VA_ARGS__)}}); \
    })
