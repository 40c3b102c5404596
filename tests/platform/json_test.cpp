// The record serializer: declaration order out, overlay in, nothing changed on bad text.
#include <gtest/gtest.h>

#include "platform/data/json.h"

namespace sw::test {
namespace {

struct Inner {
    bool open = false;
    std::vector<int> stars{0, 0};
    // The order of these calls is the order of the keys in the written text.
    static void Describe(RecordBuilder<Inner>& r) {
        r.field<&Inner::open>("open");
        r.field<&Inner::stars>("stars");
    }
    // Comparing Record::modes relies on this, since vector equality compares element by element.
    friend bool operator==(const Inner& a, const Inner& b) {
        return a.open == b.open && a.stars == b.stars;
    }
};

// The gap before 7 shows that the numeric value is stored, not the position in the list.
enum class Kind { A = 0, B = 1, C = 7 };

// The defaults are mostly not zero, so a field that was wrongly reset stands out from one left
// alone.
struct Record {
    int coins = 5;
    std::string name = "Dr.Player";
    float played = 1.5f;
    Kind kind = Kind::B;
    std::vector<Inner> modes{Inner{}, Inner{true, {3, 2}}};
    Inner single;
    static void Describe(RecordBuilder<Record>& r) {
        r.field<&Record::coins>("coins");
        r.field<&Record::name>("name");
        r.field<&Record::played>("played");
        r.field<&Record::kind>("kind");
        r.field<&Record::modes>("modes");
        r.field<&Record::single>("single");
    }
    friend bool operator==(const Record& a, const Record& b) {
        return a.coins == b.coins && a.name == b.name && a.played == b.played && a.kind == b.kind &&
               a.modes == b.modes && a.single == b.single;
    }
};

TEST(JsonTest, WritesFieldsInDeclarationOrder) {
    Record r;
    EXPECT_EQ(json::ToJson(r),
              R"({"coins":5,"name":"Dr.Player","played":1.5,"kind":1,)"
              R"("modes":[{"open":false,"stars":[0,0]},{"open":true,"stars":[3,2]}],)"
              R"("single":{"open":false,"stars":[0,0]}})");
    // The indented form is read back too, so both layouts must parse to the same record.
    std::string pretty = json::ToJson(r, true);
    EXPECT_NE(pretty.find("\n    \"coins\": 5"), std::string::npos);
    Record back;
    // Moves two fields off their defaults, so the comparison passes only if reading really
    // restores them.
    back.coins = 0;
    back.modes.clear();
    ASSERT_TRUE(json::FromJsonOverwrite(pretty, back));
    EXPECT_EQ(back, r);
}

struct OverlayCase {
    const char* text;
    bool accepted;
    // Null for refused texts, where it is not called.
    std::function<void(Record&)> expect;  // applied to a default record to give the result
};

TEST(JsonTest, OverlayTable) {
    const std::vector<OverlayCase> cases = {
        {R"({"coins": 9})", true, [](Record& r) { r.coins = 9; }},
        {R"({"modes": [{"open": true}]})", true,
         [](Record& r) {
             // The one new element starts from Inner's own defaults, so its stars are {0, 0} and
             // not those of the element it replaces, and the second old element is gone.
             r.modes = {Inner{true, {0, 0}}};
         }},  // arrays replaced whole
        {R"({"single": {"stars": [1]}})", true, [](Record& r) { r.single.stars = {1}; }},
        {R"({"unknownKey": 1, "name": "Ann"})", true, [](Record& r) { r.name = "Ann"; }},
        {R"({"kind": 7, "played": 3})", true,
         [](Record& r) {
             r.kind = Kind::C;
             // A whole number is accepted for a float field. The other way round, 2.0 fits the int
             // field but 2.5 is refused.
             r.played = 3;
         }},
        {R"({"coins": 2.0})", true, [](Record& r) { r.coins = 2; }},
        {R"({})", true, [](Record&) {}},
        {R"({"coins": "many"})", false, nullptr},
        {R"({"coins": 1, "modes": [{"stars": ["x"]}]})", false, nullptr},
        {R"({"coins": 2.5})", false, nullptr},
        {R"({"coins": 1)", false, nullptr},
        {R"([1, 2])", false, nullptr},
        {"", false, nullptr},
        {"\x01garbage\xff", false, nullptr},
        {R"({"name": null})", true, [](Record& r) { r.name = ""; }},
    };
    for (const auto& c : cases) {
        Record r;
        std::string err;
        bool ok = json::FromJsonOverwrite(c.text, r, &err);
        EXPECT_EQ(ok, c.accepted) << c.text;
        // Stays at the defaults for refused text. One such text has a valid "coins" of 1 before
        // its bad "modes", so this catches a reader that applies fields before the whole text is
        // accepted.
        Record want;
        if (c.accepted) {
            c.expect(want);
        } else {
            EXPECT_FALSE(err.empty()) << c.text;
        }
        EXPECT_EQ(r, want) << c.text;  // rejected text changes nothing
    }
}

TEST(JsonTest, NonFiniteNumbersStillWriteValidJson) {
    Record r;
    // JSON has no way to write infinity, so the writer puts 0 in its place and the text still
    // parses.
    r.played = std::numeric_limits<float>::infinity();
    Json j;
    EXPECT_TRUE(json::Parse(json::ToJson(r), j));
    EXPECT_EQ(j["played"], 0.0);
}

}  // namespace
}  // namespace sw::test
