/*
 * Checks the JSON serializer and the type information beneath it on small records whose fields and
 * methods are registered by macros and refined in Annotate. Text goes out through ToJson and comes
 * back through FromJson, which makes a new record, or FromJsonOverwrite, which changes one in
 * place. The later tests use the same type information directly, to copy fields and to call
 * methods by name with arguments held in std::any.
 */
#include "engine/reflect/serializer.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have a gap, so an index into the names would not do for the number written.
enum class Size { Small = 1, Large = 4 };
ENGINE_ENUM(Size, Small, Large)

struct Label {
    std::string text;
};

struct Part {
    Vec2 at;
    std::array<int, 2> pair{};
    ENGINE_FIELDS(Part, at, pair)
};

struct Base {
    bool on = true;
    ENGINE_FIELDS(Base, on)
};

struct Crate : Base {
    float weight = 0.1f;
    double price = 0.1;
    Size size = Size::Small;
    std::vector<Part> parts;
    std::shared_ptr<Part> lid;
    int opened = 0;
    int Scaled(int factor) const { return opened * factor; }
    ENGINE_DERIVED_FIELDS(Crate, Base, weight, price, size, parts, lid, opened, Scaled)

    static void Annotate(TypeInfo& type) {
        // Text that still says "pieces" fills parts, unless "parts" is there too.
        type.Field("parts").formerName = "pieces";
        // A transient field is neither written nor read: "opened": 9 in a text leaves it at 0.
        type.Field("opened").transient = true;
        type.Method("Scaled").markers.Add(Label{"times"});
    }
};

TEST(Serializer, WritesBaseFieldsFirstAndFloatsInTheirShortestForm) {
    Crate crate;
    crate.parts = {{{1, 2.5f}, {3, 4}}};
    // Enums are written as numbers but can be read by name as well, vectors as objects but also
    // read from a list or a single number. The transient opened and the method Scaled do not
    // appear.
    EXPECT_EQ(
        ToJson(crate),
        R"({"on":true,"weight":0.1,"price":0.1,"size":1,"parts":[{"at":{"x":1.0,"y":2.5},"pair":[3,4]}],"lid":null})");
    Base base;
    EXPECT_EQ(ToJson(base, true), "{\n    \"on\": true\n}");
}

TEST(Serializer, ReadsBackEveryFloatExactly) {
    // Among these are a fraction without an exact binary form, the largest finite float, and 2^24,
    // past which floats skip whole numbers.
    for (const float value : {1.0f / 60, 1e-30f, 3.4028235e38f, -0.016666668f, 16777216.0f}) {
        Crate crate;
        crate.weight = value;
        EXPECT_EQ(FromJson<Crate>(ToJson(crate)).weight, value);
    }
}

TEST(Serializer, OverwritesOnlyWhatTheTextHas) {
    auto crate =
        FromJson<Crate>(R"({"size": "Large", /* note */ "pieces": [{"at": [1, 2]}], "opened": 9, "other": 1})");
    // The text names just on and lid, so size and parts must keep what the first text gave them.
    // The lid was null and is made on the way; its single 3 fills both x and y.
    FromJsonOverwrite(R"({"on": false, "lid": {"at": 3}})", crate);
    EXPECT_EQ(crate.size, Size::Large);
    EXPECT_EQ(crate.parts.at(0).at, Vec2(1, 2));
    EXPECT_EQ(crate.lid->at, Vec2(3));
    EXPECT_EQ(crate.opened, 0);
    EXPECT_FALSE(crate.on);
    EXPECT_TRUE(FromJson<Crate>(R"({"parts": [], "pieces": [{}]})").parts.empty()) << "the present name wins";
}

TEST(Serializer, SaysWhatIsWrongAndWhere) {
    // Each text is paired with a part of the message expected. The path counts items from 0, so
    // parts/1 is the second part; 4000000000 is beyond a 32-bit int, and 1e300 beyond a float. The
    // long run of brackets must end in an error and not in a stack overflow.
    const std::pair<std::string, std::string> cases[] = {
        {"", "unexpected end"},
        {"[]", "expected an object"},
        {R"({"parts": [{}, {"at": "left"}]})", "at parts/1/at: expected an object"},
        {R"({"parts": [{"pair": [1]}]})", "expected 2 items"},
        {R"({"parts": [{"pair": [1, 4000000000]}]})", "out of range"},
        {R"({"size": "Huge"})", "Size has no value \"Huge\""},
        {R"({"weight": 1e300})", "a smaller number"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { FromJson<Crate>(row.first); }, ThrowsMessage<JsonError>(HasSubstr(row.second)));
    }
}

TEST(Serializer, CopiesOwnedRecordsDeeply) {
    auto original = FromJson<Crate>(R"({"lid": {"at": 3}})");
    Crate copy;
    CopyFields(TypeOf<Crate>(), &copy, &original, std::identity());
    // Were the lid shared between the two crates, this would clear the copy's as well.
    original.lid->at = {};
    EXPECT_EQ(copy.lid->at, Vec2(3));
}

struct Mixer {
    std::string Mix(const std::string& first, int times = 2, std::string glue = "+") const {
        std::string mixed = first;
        for (int i = 1; i < times; ++i) mixed += glue + first;
        return mixed;
    }
    ENGINE_FIELDS(Mixer, Mix)

    static void Annotate(TypeInfo& type) {
        // Parameters are counted from 0. The first is left out here, so its name stays empty and
        // it has no declared default.
        type.Method("Mix").Parameter(1, "times", 2).Parameter(2, "glue", std::string("+"));
    }
};

TEST(TypeInfo, KnowsTheParametersOfAMethodAndTheirDeclaredDefaults) {
    const MethodInfo& mix = *TypeOf<Mixer>().FindMethod("Mix");
    ASSERT_EQ(mix.parameters.size(), 3u);
    // The recorded type is the plain one, though the method takes a const reference.
    EXPECT_EQ(*mix.parameters[0].type, typeid(std::string));
    EXPECT_EQ(mix.parameters[0].name, "");
    EXPECT_EQ(mix.parameters[1].name, "times");
    Mixer mixer;
    // A std::any holds exactly the type put in, so the texts are passed as std::string and not as
    // literals.
    EXPECT_EQ(std::any_cast<std::string>(mix.invoke(&mixer, {std::string("a"), 3, std::string("-")})), "a-a-a")
        << "the arguments in their order";
    std::vector<std::any> arguments = mix.DefaultArguments();
    // The defaults cover times and glue; the first argument must be filled in before the call.
    arguments[0] = std::string("b");
    EXPECT_EQ(std::any_cast<std::string>(mix.invoke(&mixer, arguments)), "b+b");

    // Works on a copy, so that the shared type information stays as it is for other tests.
    TypeInfo copy = TypeOf<Mixer>();
    EXPECT_THROW(copy.Method("Mix").Parameter(1, "times", 2.0f), std::logic_error) << "a default of another type";
    // Mix has parameters 0 to 2, so 3 is one past the last.
    EXPECT_THROW(copy.Method("Mix").Parameter(3, "extra"), std::logic_error);
}

TEST(TypeInfo, FindsAndCallsMembersByName) {
    Crate crate;
    crate.opened = 7;
    const MethodInfo& method = *TypeOf<Crate>().FindMethod("Scaled");
    EXPECT_EQ(std::any_cast<int>(method.invoke(&crate, {3})), 21);
    EXPECT_EQ(method.markers.Find<Label>()->text, "times");
    EXPECT_EQ(TypeOf<Crate>().FindField("opened")->address(&crate), &crate.opened);
    EXPECT_EQ(TypeOf<Crate>().FindField("closed"), nullptr);
}

}  // namespace
}  // namespace Engine
