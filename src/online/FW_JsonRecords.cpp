/*
 * Does the untemplated part of the record conversion: OrderedRecord builds a request object from
 * type information, ParseReply admits or refuses a reply text, and ReportReplyErrors logs what the
 * codec complained about while QuietCodecErrors held its lines back.
 */
#include "online/FW_JsonRecords.h"

#include "engine/base/Log.h"
#include "engine/reflect/JsonNesting.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk::fw_json {

nlohmann::ordered_json OrderedRecord(const TypeInfo& info, const void* record) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteContext ctx;
    info.ForEachField(const_cast<void*>(record), [&](const FieldInfo& field, void* owner) {
        void* member = field.In(owner);
        // A nested record recurses because nlohmann::json sorts its keys: written through the
        // field codec, it would lose its declared order.
        if (const TypeInfo* nested = TypeRegistry::Instance().Find(field.type); nested && !nested->isObject) {
            out[field.name] = OrderedRecord(*nested, member);
            return;
        }
        nlohmann::json value;
        field.write(member, value, ctx);
        out[field.name] = nlohmann::ordered_json(value);
    });
    return out;
}

// SetSink hands back the sink it replaces; the destructor reinstalls it, so the silence ends with
// the scope, even on an early exit.
QuietCodecErrors::QuietCodecErrors() : _previous(Log::SetSink([](const LogLine&) {})) {}

QuietCodecErrors::~QuietCodecErrors() {
    Log::SetSink(std::move(_previous));
}

bool ParseReply(std::string_view text, std::string_view label, nlohmann::json& doc) {
    // With exceptions switched off, bad text yields a discarded value instead of a throw.
    doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Warning("{}: the reply is not JSON (a text of {} characters)", label, text.size());
        return false;
    }
    // A measured depth of 32 still passes; 33 is refused.
    if (JsonNestingDepth(doc, kMaxReplyNesting) > kMaxReplyNesting) {
        Log::Warning("{}: the reply nests deeper than {} levels; it is not read", label, kMaxReplyNesting);
        return false;
    }
    if (!doc.is_object()) {
        Log::Warning("{}: the reply is not a JSON object", label);
        return false;
    }
    return true;
}

void ReportReplyErrors(const ReadContext& ctx, std::string_view label) {
    for (const std::string& error : ctx.Errors()) {
        // The match is on the wording of the codec's message, so a change of that wording would
        // let these lines into the log.
        if (error.find("unknown member") != std::string::npos) continue;  // later members of the service
        Log::Warning("{}: {} (the member keeps its default)", label, error);
    }
}

}  // namespace vk::fw_json
