/*
 * Writes records to JSON text, reads them back, and checks that text which does not match the
 * expected type ends in a JsonDecodeError. The records declared first are registered through
 * VK_ENUM and VK_TYPE, and MakeAssets fills one of them for the round trips. A typed read names
 * the expected type as its template argument, while an untyped read returns a value that is then
 * asked for its table, its record or its plain value. Error cases look for a piece of the message,
 * which names the source, the member path or the reason.
 */
#include "engine/reflect/JsonConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/ExpectLogError.h"

namespace vk {

// The lowest value is below zero, so -1 has to be read as a legal value, while 2 is the first
// number past the end and has to be refused.
enum class SaveTestMood { None = -1, Calm = 0, Angry = 1 };

// The virtual destructor is needed twice: records are deleted through pointers to this base, and
// the dynamic_casts in the tests need a polymorphic type.
struct SaveTestTask {
    virtual ~SaveTestTask() = default;
    std::string Name;
    int Reward = 0;
};

struct SaveTestTimedTask : SaveTestTask {
    float Seconds = 0;
    std::vector<std::string> Steps;
};

// Registered like the others but not derived from SaveTestTask, so its name is known to the
// registry and still has to be refused where a task is expected.
struct SaveTestUnrelated {
    int Value = 0;
};

// Current, Tasks and History own their records through pointers and can hold a derived kind. Plain
// is held by value, so it can only ever be a SaveTestTask and a derived "$type" there is an error.
struct SaveTestAssets {
    int Money = 0;
    SaveTestMood Mood = SaveTestMood::None;
    std::vector<int> Counters;
    std::map<std::string, std::unique_ptr<SaveTestTask>> Tasks;
    std::vector<std::unique_ptr<SaveTestTask>> History;
    std::unique_ptr<SaveTestTask> Current;
    SaveTestTask Plain;
};

VK_ENUM(SaveTestMood, None, Calm, Angry);
// The second argument is the base; a record without one names itself.
VK_TYPE(SaveTestTask, SaveTestTask, Name, Reward);
// Name and Reward are not listed, because they come from the base. The round trip reads Reward
// back through this registration.
VK_TYPE(SaveTestTimedTask, SaveTestTask, Seconds, Steps);
VK_TYPE(SaveTestUnrelated, SaveTestUnrelated, Value);
VK_TYPE(SaveTestAssets, SaveTestAssets, Money, Mood, Counters, Tasks, History, Current, Plain);

namespace {

// Current stays null, "find" is exactly the base kind and the History record is a derived one with
// default values, so each of these cases passes through the writer. The record cannot be copied
// because of its unique_ptr members; it leaves by move or is built in place.
SaveTestAssets MakeAssets() {
    SaveTestAssets a;
    a.Money = 120;
    a.Mood = SaveTestMood::Angry;
    a.Counters = {3, 1, 4};
    auto timed = std::make_unique<SaveTestTimedTask>();
    timed->Name = "deliver";
    timed->Reward = 5;
    timed->Seconds = 1.5f;
    timed->Steps = {"go", "give"};
    a.Tasks["deliver"] = std::move(timed);
    a.Tasks["find"] = std::make_unique<SaveTestTask>();
    a.Tasks["find"]->Name = "find";
    a.History.push_back(std::make_unique<SaveTestTimedTask>());
    a.Plain.Name = "plain";
    return a;
}

// Every object of the written text, with its path, in file order.
void ForEachObject(const nlohmann::ordered_json& j, const std::string& path,
                   const std::function<void(const nlohmann::ordered_json&, const std::string&)>& fn) {
    // A parent is visited before its members. Numbers, texts and nulls end the walk without a
    // call, so the callback sees objects only.
    if (j.is_object()) {
        fn(j, path);
        // The path starts empty, so each key adds a dot and its name: the steps of the first task
        // arrive as ".Tasks.deliver.Steps".
        for (auto it = j.begin(); it != j.end(); ++it) ForEachObject(it.value(), path + "." + it.key(), fn);
    } else if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            ForEachObject(j[i], path + "[" + std::to_string(i) + "]", fn);
    }
}

}  // namespace

TEST(JsonConverterTest, WritesIndentedJsonWithTheTypeFirstInEveryObjectAndListsAsValues) {
    std::string text = JsonConverter::Serialize(MakeAssets());
    EXPECT_NE(text.find("\n  \""), std::string::npos) << text;
    // ordered_json keeps the keys as they stand in the text. The default json type sorts them, and
    // "$" sorts before letters, so "$type" would seem to come first wherever it was written.
    auto j = nlohmann::ordered_json::parse(text);
    int objects = 0;
    ForEachObject(j, "", [&](const nlohmann::ordered_json& o, const std::string& path) {
        ++objects;
        // This assertion leaves only the lambda, not the test, and it keeps begin() from being
        // read on an empty object.
        ASSERT_FALSE(o.empty()) << path;
        EXPECT_EQ(o.begin().key(), "$type") << path;
    });
    // Nine are certain: the root, Counters, Tasks, "deliver", its Steps, "find", History, the
    // record in it, and Plain. The lower bound leaves room for the empty Steps of the History
    // record.
    EXPECT_GE(objects, 9);
    EXPECT_EQ(j["$type"], "SaveTestAssets");
    EXPECT_EQ(j["Money"], 120);
    // An enum is written as its number, not its name: Angry is 1.
    EXPECT_EQ(j["Mood"], 1);
    // In this initialiser, pairs that start with a text become an object, while {3, 1, 4} becomes
    // an array.
    EXPECT_EQ(j["Counters"], (nlohmann::ordered_json{{"$type", "List<int32>"}, {"$values", {3, 1, 4}}}));
    EXPECT_EQ(j["Tasks"]["$type"], "Dictionary<string,SaveTestTask>");
    EXPECT_EQ(j["Tasks"]["deliver"]["$type"], "SaveTestTimedTask");
    EXPECT_EQ(j["Tasks"]["deliver"]["Steps"]["$type"], "List<string>");
    EXPECT_EQ(j["History"]["$type"], "List<SaveTestTask>");
    EXPECT_TRUE(j["Current"].is_null());
    EXPECT_EQ(j["Plain"]["$type"], "SaveTestTask");
}

TEST(JsonConverterTest, ReadsBackWhatItWroteWithDerivedRecordsAsTheirOwnKind) {
    auto back = JsonConverter::Deserialize<SaveTestAssets>(JsonConverter::Serialize(MakeAssets()));
    EXPECT_EQ(back.Money, 120);
    EXPECT_EQ(back.Mood, SaveTestMood::Angry);
    EXPECT_EQ(back.Counters, (std::vector<int>{3, 1, 4}));
    ASSERT_EQ(back.Tasks.size(), 2u);
    auto* timed = dynamic_cast<SaveTestTimedTask*>(back.Tasks["deliver"].get());
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->Reward, 5);
    EXPECT_FLOAT_EQ(timed->Seconds, 1.5f);
    EXPECT_EQ(timed->Steps, (std::vector<std::string>{"go", "give"}));
    // The base kind must not come back as the derived one either, so the cast has to fail here.
    EXPECT_EQ(dynamic_cast<SaveTestTimedTask*>(back.Tasks["find"].get()), nullptr);
    EXPECT_EQ(back.Tasks["find"]->Name, "find");
    ASSERT_EQ(back.History.size(), 1u);
    EXPECT_NE(dynamic_cast<SaveTestTimedTask*>(back.History[0].get()), nullptr);
    EXPECT_EQ(back.Current, nullptr);
    EXPECT_EQ(back.Plain.Name, "plain");
}

TEST(JsonConverterTest, ARecordWrittenThroughItsBaseComesBackAsTheDerivedKind) {
    SaveTestTimedTask timed;
    timed.Name = "wait";
    timed.Seconds = 30;
    const SaveTestTask& asBase = timed;
    // The static type on both sides is the base. Seconds survives only if the writer records the
    // real kind in "$type" and the reader builds the object from that name.
    auto back = JsonConverter::Deserialize<std::unique_ptr<SaveTestTask>>(JsonConverter::Serialize(asBase));
    auto* derived = dynamic_cast<SaveTestTimedTask*>(back.get());
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->Name, "wait");
    EXPECT_FLOAT_EQ(derived->Seconds, 30);
}

TEST(JsonConverterTest, RefusesTypeNamesOtherThanTheExpectedTypeOrOneDerivedFromIt) {
    LogCapture log;
    struct Case {
        const char* text;
        const char* inMessage;
    };
    // The mismatches in turn: an unrelated record, an unknown name, a wrong name inside a map
    // entry, a derived kind in a by-value member, a wrong element type, a list in place of a map,
    // a wrong root, a text for a number, and text cut off before its closing brace. The second
    // column is the path or word the message must contain.
    const Case cases[] = {
        {R"({"$type": "SaveTestAssets", "Current": {"$type": "SaveTestUnrelated", "Value": 1}})", "Current"},
        {R"({"$type": "SaveTestAssets", "Current": {"$type": "NoSuchType"}})", "NoSuchType"},
        {R"({"$type": "SaveTestAssets", "Tasks": {"$type": "Dictionary<string,SaveTestTask>",
            "a": {"$type": "GameObject"}}})",
         "Tasks.a"},
        {R"({"$type": "SaveTestAssets", "Plain": {"$type": "SaveTestTimedTask", "Seconds": 1}})",
         "Plain.$type"},
        {R"({"$type": "SaveTestAssets", "Counters": {"$type": "List<string>", "$values": []}})",
         "Counters.$type"},
        {R"({"$type": "SaveTestAssets", "Tasks": {"$type": "List<SaveTestTask>"}})", "Tasks.$type"},
        {R"({"$type": "SaveTestUnrelated", "Value": 1})", "$type"},
        {R"({"$type": "SaveTestAssets", "Money": "lots"})", "Money"},
        {R"({"$type": "SaveTestAssets", "Money": 1)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        try {
            JsonConverter::Deserialize<SaveTestAssets>(c.text, "case");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonDecodeError& e) {
            // Only JsonDecodeError is caught, so an exception of another type escapes the loop and
            // fails the test.
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
    }
}

TEST(JsonConverterTest, PlainValuesAndRecordsWithoutTypeNamesAreRead) {
    EXPECT_EQ(JsonConverter::Serialize(2), "2");
    EXPECT_EQ(JsonConverter::Deserialize<int>("2"), 2);
    EXPECT_EQ(JsonConverter::Deserialize<std::string>("\"a\\nb\""), "a\nb");
    // A bare array is accepted for a list, next to the object with "$type" and "$values" that the
    // writer produces.
    auto plain = JsonConverter::Deserialize<SaveTestAssets>(R"({"Money": 3, "Counters": [1, 2]})");
    EXPECT_EQ(plain.Money, 3);
    EXPECT_EQ(plain.Counters, (std::vector<int>{1, 2}));
    LogCapture log;
    // Digits inside quotes stay a text and are not converted to a number.
    EXPECT_THROW(JsonConverter::Deserialize<int>("\"1\""), JsonDecodeError);
}

TEST(JsonConverterTest, NumbersOutOfRangeAndBrokenTextFailAsDecodeErrorsThatShowNoneOfTheText) {
    LogCapture log;
    const struct {
        const char* text;
        const char* reason;
        const char* untypedPlain;  // what an untyped read gives, or nullptr when it fails too
    } cases[] = {
        // A number beyond a double is refused alone (read as null): a typed read of it fails, an untyped one
        // gives the null.
        {"1e400", "found null", "null"},
        {R"({"a": -1e400})", "expected an integer", R"({"a":null})"},
        {"{\"secret-bytes", "not valid JSON (at byte", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.untypedPlain) {
            EXPECT_EQ(JsonConverter::Deserialize(c.text, "day.txt").plain().dump(), c.untypedPlain);
        }
        // With nullptr the loop runs from 0 and tries the untyped read and then the typed one.
        // Otherwise it starts at 1, since the untyped read has just succeeded and only the typed
        // one has to fail.
        for (int typed = c.untypedPlain ? 1 : 0; typed < 2; ++typed) {
            try {
                if (typed)
                    JsonConverter::Deserialize<int>(c.text, "day.txt");
                else
                    JsonConverter::Deserialize(c.text, "day.txt");
                ADD_FAILURE() << "no error";
            } catch (const JsonDecodeError& e) {
                std::string message = e.what();
                EXPECT_NE(message.find("day.txt"), std::string::npos) << message;
                EXPECT_NE(message.find(c.reason), std::string::npos) << message;
                // Only the broken third text contains this word. The message may give the source
                // name and the byte position, but must not quote the content.
                EXPECT_EQ(message.find("secret"), std::string::npos) << message;
            }
        }
    }
}

// The text of the decode error, or "" when the value was read and equals `want`.
template <typename T>
std::string ReadAs(const char* text, T want) {
    try {
        T got = JsonConverter::Deserialize<T>(text, "day.txt");
        // The wrong-value text is neither empty nor part of an expected message, so such a read
        // fails the caller's check whether the row expected success or an error.
        return got == want ? std::string() : "read a different value";
    } catch (const JsonDecodeError& e) {
        return e.what();
    }
}

TEST(JsonConverterTest, ValuesAtAndJustBeyondTheEdgesOfTheirMembersAreReadOrRefused) {
    ::vk::test::ExpectLogError provoked0{"day.txt: 9.223372036854776e+18 does not fit this integer member"};
    ::vk::test::ExpectLogError provoked1{"day.txt: -9.3e+18 does not fit this integer member"};
    ::vk::test::ExpectLogError provoked2{"day.txt: 1.8446744073709552e+19 does not fit this integer member"};
    ::vk::test::ExpectLogError provoked3{"day.txt: 2147483648.0 does not fit this integer member"};
    ::vk::test::ExpectLogError provoked4{"day.txt: -1 does not fit this integer member"};
    ::vk::test::ExpectLogError provoked5{"day.txt: 1e+300 is beyond the range of this number member"};
    ::vk::test::ExpectLogError provoked6{"day.txt: 12345 is not a value of SaveTestMood"};
    ::vk::test::ExpectLogError provoked7{"day.txt: 2 is not a value of SaveTestMood"};
    ::vk::test::ExpectLogError provoked8{"day.txt: member 'Mood': 7 is not a value of SaveTestMood"};
    // The lowest signed and the highest unsigned value, both of which must still be read.
    constexpr auto i64 = std::numeric_limits<std::int64_t>::min();
    constexpr auto u64 = std::numeric_limits<std::uint64_t>::max();
    // The highest int64, 2^63 - 1, has no double of its own and rounds to 2^63, so comparing with
    // "not above the limit" would let 9223372036854775808.0 in. The lowest, -2^63, is exact and
    // has to be read. 18446744073709551616 has no point but is one beyond uint64, so it reaches
    // the check as a real, which is why its message shows 1.8446744073709552e+19.
    const struct {
        const char* text;
        // Each row carries its own reader, because the target type is a template argument and
        // differs from row to row.
        std::function<std::string(const char*)> read;
        const char* error;  // null when the value is read
    } cases[] = {
        // 2^63 and 2^64 written as reals: the limits of the types round up to exactly these.
        {"9223372036854775808.0", [](const char* t) { return ReadAs<std::int64_t>(t, 0); }, "does not fit"},
        {"-9223372036854775808.0", [=](const char* t) { return ReadAs<std::int64_t>(t, i64); }, nullptr},
        {"-9.3e18", [](const char* t) { return ReadAs<std::int64_t>(t, 0); }, "does not fit"},
        {"18446744073709551616", [](const char* t) { return ReadAs<std::uint64_t>(t, 0); }, "does not fit"},
        {"18446744073709551615", [=](const char* t) { return ReadAs<std::uint64_t>(t, u64); }, nullptr},
        {"2147483648.0", [](const char* t) { return ReadAs<int>(t, 0); }, "does not fit"},
        {"-2147483648.0", [](const char* t) { return ReadAs<int>(t, INT32_MIN); }, nullptr},
        {"-1", [](const char* t) { return ReadAs<unsigned>(t, 0u); }, "does not fit"},
        {"1e300", [](const char* t) { return ReadAs<float>(t, 0.0f); }, "beyond the range"},
        {"-3.4e38", [](const char* t) { return ReadAs<float>(t, -3.4e38f); }, nullptr},
        {"1e300", [](const char* t) { return ReadAs<double>(t, 1e300); }, nullptr},
        {"12345", [](const char* t) { return ReadAs(t, SaveTestMood::None); },
         "12345 is not a value of SaveTestMood"},
        {"2", [](const char* t) { return ReadAs(t, SaveTestMood::None); },
         "2 is not a value of SaveTestMood"},
        {"-1", [](const char* t) { return ReadAs(t, SaveTestMood::None); }, nullptr},
        {"\"Angry\"", [](const char* t) { return ReadAs(t, SaveTestMood::Angry); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error = c.read(c.text);
        if (!c.error) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // Inside a record the whole record is refused, as for any member of the wrong kind.
    EXPECT_THROW(JsonConverter::Deserialize<SaveTestAssets>(
                     R"({"$type": "SaveTestAssets", "Mood": 7, "Money": 3})", "day.txt"),
                 JsonDecodeError);
}

TEST(JsonConverterTest, TextNestedTooDeepForTheReaderIsRefusedWithoutExhaustingTheStack) {
    // Arrays and objects are both tried, as either can nest without end.
    for (const char* open : {"[", "{\"a\":"}) {
        std::string text;
        for (int i = 0; i < 100000; ++i) text += open;
        // With the innermost value and the matching closers the text is well formed, so its depth
        // of 100000 is the only reason left to refuse it.
        text += "1";
        for (int i = 0; i < 100000; ++i) text += open[0] == '[' ? "]" : "}";
        EXPECT_THROW(
            {
                try {
                    JsonConverter::Deserialize(text, "day.txt");
                } catch (const JsonDecodeError& e) {
                    EXPECT_NE(std::string(e.what()).find("day.txt: nested more than 200 levels"),
                              std::string::npos)
                        << e.what();
                    // Thrown again so that the EXPECT_THROW outside still sees the exception after
                    // the message has been checked.
                    throw;
                }
            },
            JsonDecodeError);
    }
    // Nesting that records really have is read and written back with "$type" still first.
    SaveTestAssets assets = MakeAssets();
    std::string text = JsonConverter::Serialize(assets);
    // The texts are compared because the records have no equality operator. This also covers the
    // order of the keys and the null Current.
    EXPECT_EQ(JsonConverter::Serialize(JsonConverter::Deserialize<SaveTestAssets>(text)), text);
}

TEST(JsonConverterTest, UntypedReadsGiveTheStringTableARecordOrAPlainValue) {
    // Values that look like JSON themselves must stay texts and not be parsed a second time.
    StringTable table{{"ItemList", "{}"}, {"DayPartFinished", "1"}};
    auto decoded = JsonConverter::Deserialize(JsonConverter::Serialize(table));
    ASSERT_NE(decoded.table(), nullptr);
    EXPECT_EQ(*decoded.table(), table);

    SaveTestTimedTask timed;
    timed.Reward = 9;
    auto record =
        JsonConverter::Deserialize(JsonConverter::Serialize(static_cast<const SaveTestTask&>(timed)));
    EXPECT_EQ(record.table(), nullptr);
    ASSERT_NE(record.As<SaveTestTask>(), nullptr);
    EXPECT_EQ(record.As<SaveTestTask>()->Reward, 9);
    // As<> accepts the record's own kind as well as its base, and gives null for an unrelated
    // type.
    EXPECT_NE(record.As<SaveTestTimedTask>(), nullptr);
    EXPECT_EQ(record.As<SaveTestUnrelated>(), nullptr);

    EXPECT_EQ(JsonConverter::Deserialize("7").plain(), 7);
    EXPECT_EQ(JsonConverter::Deserialize("7").table(), nullptr);

    LogCapture log;
    // An object whose "$type" cannot be used here is refused, as is a list of numbers in the next
    // line; neither falls back to a plain value.
    EXPECT_THROW(JsonConverter::Deserialize(R"({"$type": "GameObject"})"), JsonDecodeError);
    EXPECT_THROW(JsonConverter::Deserialize(R"({"$type": "List<int32>", "$values": []})"), JsonDecodeError);
    // A table entry that is not text is dropped alone; the others are read.
    DecodedValue mixed =
        JsonConverter::Deserialize(R"({"$type": "Dictionary<string,string>", "a": 1, "b": "x"})");
    ASSERT_NE(mixed.table(), nullptr);
    EXPECT_EQ(*mixed.table(), (StringTable{{"b", "x"}}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the entry \"a\" holds no text"));
}

}  // namespace vk
