#pragma once
// How the web client turns its records into request texts and reply texts into records. A request is one
// compact JSON object with the record's members in their declared order and no type names. A reply is read
// by member name: missing members keep their defaults, unknown ones are ignored, a member of the wrong kind
// keeps its default (logged as a warning: the service's fault, not the game's), and a text that is not
// JSON, is not an object or nests deeper than any reply can is refused as a whole.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/reflect/CodecContext.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

namespace fw_json {
// Replies of the service nest a few levels; anything far deeper is not one of its replies.
inline constexpr std::size_t kMaxReplyNesting = 32;

nlohmann::ordered_json OrderedRecord(const TypeInfo& info, const void* record);
bool ParseReply(std::string_view text, std::string_view label, nlohmann::json& doc);
void ReportReplyErrors(const ReadContext& ctx, std::string_view label);

// Holds back the log lines of the codec while it reads a reply (main thread: nothing else logs meanwhile).
class QuietCodecErrors {
public:
    QuietCodecErrors();
    ~QuietCodecErrors();
    QuietCodecErrors(const QuietCodecErrors&) = delete;
    QuietCodecErrors& operator=(const QuietCodecErrors&) = delete;

private:
    Log::Sink _previous;
};
}  // namespace fw_json

// The request text of a registered record.
template <typename T>
nlohmann::ordered_json FW_RequestObject(const T& record) {
    const TypeInfo* info = TypeRegistry::Instance().Find<T>();
    return info ? fw_json::OrderedRecord(*info, &record) : nlohmann::ordered_json::object();
}

template <typename T>
std::string FW_RequestJson(const T& record) {
    return FW_RequestObject(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Reads a reply into `out` (which keeps its defaults where the text says nothing usable). False when the
// text as a whole is not a reply; `label` names the call in the log.
template <typename T>
bool FW_ReadReply(std::string_view text, T& out, std::string_view label) {
    nlohmann::json doc;
    if (!fw_json::ParseReply(text, label, doc)) return false;
    ReadContext ctx{std::string(label)};
    {
        fw_json::QuietCodecErrors quiet;  // the reader's own lines are reported below, as warnings
        Codec<T>::Read(out, doc, ctx);
    }
    fw_json::ReportReplyErrors(ctx, label);
    return true;
}

}  // namespace vk
