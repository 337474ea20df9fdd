#pragma once
// The interrogation room's day record "Room2", kept in the per-day save store at the day after the one
// played: the board pins of every project, the accused picked for tomorrow, tomorrow's project and the keys
// of the board newspapers of the next two days. The answers given on the clipboard only choose those keys.

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/CodecTypeName.h"
#include "engine/reflect/FieldCodec.h"

namespace vk {

class AccusedDocData;

// A text that may be absent; written as JSON null then.
struct NullableText {
    std::optional<std::string> Value;

    NullableText() = default;
    NullableText(std::string text) : Value(std::move(text)) {}
    bool Empty() const { return !Value || Value->empty(); }
    const std::string& Text() const {
        static const std::string none;
        return Value ? *Value : none;
    }
    bool operator==(const NullableText&) const = default;
};

template <>
struct Codec<NullableText> {
    static void Read(NullableText& v, const Json& in, ReadContext& ctx) {
        if (in.is_null()) {
            v.Value.reset();
            return;
        }
        if (!in.is_string()) return ReportKind(ctx, "a string or null", in);
        v.Value = in.get<std::string>();
    }
    static void Write(const NullableText& v, Json& out, WriteContext&) {
        if (v.Value)
            out = *v.Value;
        else
            out = nullptr;
    }
};
template <>
struct CodecTypeName<NullableText> {
    static std::string Get() { return "string"; }
};

struct BoardPictureSaveData {
    NullableText ChoosedName;  // the accused pinned on the slot; null when none
    int PictureTag = 0;        // always 0
};

struct BoardPictureGroupSaveData {
    std::vector<BoardPictureSaveData> List;  // one per slot of the project's group, in slot order
};

struct Room2SaveData {
    std::vector<BoardPictureGroupSaveData> BoardPictureGroupList;  // one per project, in project order
    NullableText NextAccusedPersonName;
    int CurrentProjectIndex = 0;
    NullableText NextDayNewspaperTitleKey;
    std::vector<std::string> NextDayNewspaperDescriptionKeyList;
    std::vector<std::string> TwoDayLaterShortHeadLineKeyList;

    static constexpr const char* Room2Key = "Room2";

    // The newspaper keys the accused's chosen answers give: the title (his special title, else the chosen
    // answer of the first title question), the body lines and the headlines for two days later.
    void AddNewspaperKeys(const AccusedDocData& accused);
    // The project of the next day: the next one once the day index reaches the slot count of the board's
    // groups up to and including the running project's.
    static int NextProjectIndex(int runningProject, int dayIndex, const std::vector<int>& slotCountsPerGroup);

    std::string ToJson() const;
    // The record a stored text holds; nullopt (logged with `where`) when the text is empty, not JSON, or
    // names a type other than the record's own.
    static std::optional<Room2SaveData> FromJson(const std::string& text, const std::string& where);
};

}  // namespace vk
