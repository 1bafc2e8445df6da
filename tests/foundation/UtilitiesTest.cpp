/*
 * Checks the small helpers for text, collections, colours, comparisons, curves and type lists
 * against fixed results, mostly from tables of input and expected output. The curve test runs on
 * the engine fixture, because an animated sequence follows the host's clock and the test moves
 * that clock by hand. The others are plain tests that build their own data. Many expected values
 * pin a choice of rounding, order or empty entries, so a helper rewritten with another convention
 * fails here even where its result looks reasonable.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/Button.h"
#include "engine/render/renderers/Renderer.h"
#include "foundation/inspector/InspectorAttributes.h"
#include "foundation/utilities/CurveUtils.h"
#include "foundation/utilities/EasingFunctions.h"
#include "foundation/utilities/Extensions.h"
#include "support/EngineTest.h"

namespace {

using namespace StringExtensions;
using namespace ExtensionMethods::Extensions;
using testing::ElementsAre;
using Utilities = EngineTest;

TEST_F(Utilities, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const auto type : EnumValues<CurveUtils::CurveType>()) {
        float previous = 0.0f;
        for (int step = 0; step <= 1000; ++step) {
            const float value = ApplyCurve(type, static_cast<float>(step) / 1000.0f);
            // A step covers a thousandth of the range, so 0.01 allows a slope of about ten. At
            // step 0 the comparison is with the initial 0, which also checks where the curve
            // starts.
            ASSERT_NEAR(value, previous, 0.01f) << EnumName(type) << " at " << step;
            previous = value;
        }
        EXPECT_NEAR(previous, 1.0f, 1e-5f) << EnumName(type);
    }
    // This is 1 - 1/2048, so the function stops just short of one, further off than the 1e-5
    // allowed to the curves above. A float holds the value exactly, hence the strict comparison.
    EXPECT_EQ(EasingFunctions::ExpoEaseInOut(1.0f), 0.99951171875f);
    EXPECT_EQ(CurveUtils::Tanh(-500.0f), -1.0f);

    auto sequence = EasingFunctions::Animate(1.0f, EasingFunctions::EaseIn);
    // Each value is read before the clock moves, so the reads fall at 0, 0.5, 1 and 1.5 seconds of
    // a one-second animation. The last finds it over and gets an empty optional.
    for (const std::optional<float> expected : {std::optional(0.0f), {0.25f}, {1.0f}, {}}) {
        EXPECT_EQ(sequence.Next(), expected);
        m_host.AdvanceTime(0.5);
    }
}

TEST(Text, QuotingRoundTripsAndRejectsWhatIsCutShort) {
    const std::string text = "a\"\\\n\x01é Ω 🏁";
    // Code points up to 0xFF take the two-digit form, larger ones four digits, and those beyond
    // 0xFFFF a surrogate pair: the flag becomes D83C and DFC1.
    EXPECT_EQ(Escape(text, true), R"(a\"\\\n\x01\xE9 \u03A9 \uD83C\uDFC1)");
    for (const bool ascii : {false, true}) EXPECT_EQ(Unquote(Quote(text, ascii)), text);
    for (const char* bad : {"", "\"a", "\"\\", "\"\\u12", "\"\\xZZ\"", "\"\\q\""})
        EXPECT_THROW(Unquote(bad), std::invalid_argument) << bad;
}

TEST(Text, GivesTheKnownResults) {
    // The separator's type matters: a character keeps the empty entry after the last comma, while
    // a string drops it. A count pads a short result, as 4 does for "a,b", or leaves the remainder
    // unsplit, as 2 does for "a,b,c". Truncation counts bytes but keeps characters whole: é fills
    // the second and third bytes, so a limit of 2 leaves "h".
    const std::pair<std::string, std::string_view> cases[] = {
        {Join(Split("a,,b,", ','), '|'), "a||b|"},
        {Join(Split("a,,b,", ","), '|'), "a||b"},
        {Join(Split("a,b", ",", 4), '|'), "a|b||"},
        {Join(Split("a,b,c", ",", 2), '|'), "a|b,c"},
        {Join(Split("ab", ""), '|'), "ab"},
        {Join(Split(",a,,b", ',', SplitOptions::RemoveEmptyEntries), '|'), "a|b"},
        {Join(SplitLines("a\r\nb\r\rc"), '|'), "a|b||c"},
        {Replace("a,,b", {",", ""}, ";"), "a;b"},
        {Pluralise("city") + Pluralise("day") + Pluralise("box"), "citiesdaysboxes"},
        {ToTitleCase("éMILE's red-CAR"), "Émile's Red-Car"},
        {Utf8Truncate("héllo", 2), "h"},
        {UnescapeXML("&amp;lt;"), "&lt;"},
        {Args("100{0}%"), "100{0}%"},
        {CharExtentions::Escape(27), "\\033"},
        {ToText(CharExtentions::ToDigit(0x663)), "3"},
        {Join(std::array{Distance("ca", "ac"), Distance("flaw", "lawn"), Distance("", "abc")}), "123"},
        {TypeUtils::Name<unsigned[2][3]>(), "uint[,]"},
        {TypeUtils::Name<std::vector<std::string>>(false), "vector<string>"},
        {TypeUtils::Signature(TypeDescription::Of<Transform>()), "public sealed class Transform"}};
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
    // GoogleTest makes this class name from the suite and test names, so renaming the test means
    // changing the string too.
    EXPECT_EQ(TypeUtils::Name(), "Text_GivesTheKnownResults_Test");
}

TEST(Collections, ShortInputIsSafe) {
    std::vector<int> none;
    EXPECT_THAT([&] { IListExtensions::Last(none); },
                testing::ThrowsMessage<std::out_of_range>("Requested last element of empty IList int"));
    EXPECT_THROW(IListExtensions::RemoveLast(none), std::out_of_range);
    EXPECT_THROW(ArrayExtensions::SubArray(std::vector{1, 2}, 1, 2), std::out_of_range);
    EXPECT_THAT(Resample(std::vector{4.0f}, 2), ElementsAre(4.0f, 4.0f));
    EXPECT_THAT(Resample(std::vector{4.0f, 6.0f}, 1), ElementsAre(4.0f));
    EXPECT_THAT(GetPermutations(none), testing::IsEmpty());
    // 100! holds 97 factors of two, so a product wrapped to 32 bits is zero.
    EXPECT_THAT((std::array{Factorial(0), Factorial(5), Factorial(100)}), ElementsAre(0, 120, 0));
}

TEST(Collections, GiveTheKnownResults) {
    // The middle sample lies at 2.5 and comes out as 2.
    EXPECT_THAT(Resample(std::vector{0, 5}, 3), ElementsAre(0, 2, 5));
    EXPECT_THAT(Resample(std::vector{true, false}, 3), ElementsAre(true, false, false));
    // The window of two is only half filled at the first element, which gives 0.5.
    EXPECT_THAT(Convolve({1, 1, 1, 1}, 2), ElementsAre(0.5f, 1, 1, 1));
    const auto orders = IListExtensions::Map(GetPermutations(std::vector{'a', 'b', 'c'}),
                                             [](const auto& a_row) { return Join(a_row); });
    // The order is that of swapping letters in place, not the alphabet's: "cba" comes before
    // "cab".
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cba", "cab"));
}

TEST(Colours, ToIntScalesEachChannelToAByteOf255) {
    // Channels are clamped, scaled, rounded and then added: 0.998 * 255 = 254.49 gives 254, and
    // 25.5 gives 26 four times.
    const std::pair<Color, int> cases[] = {{{0.998f, 0.0f, 0.0f, 0.0f}, 254},
                                           {{0.1f, 0.1f, 0.1f, 0.1f}, 4 * 26},
                                           {{2.0f, -1.0f, 1.0f, 0.5f}, 255 + 255 + 128}};
    for (const auto& [colour, number] : cases) EXPECT_EQ(ToInt(colour), number) << colour.r << " " << colour.g;
}

TEST(Comparisons, NameWhatChanged) {
    struct Lap {
        static void Describe(Fields<Lap>& a_fields) { a_fields.FIELD(driver).FIELD(seconds); }
        std::string driver;
        int seconds = 0;
    };
    const std::vector<Lap> before{{"Ada", 60}, {"Bo", 70}};
    std::vector<Lap> after = CloneByBytes(&before).value();
    after[1].seconds = 65;
    EXPECT_EQ(ComparePropertiesArray(before, after), "ROW 2: seconds: 70 => 65");
    EXPECT_EQ(ComparePropertiesArray(before, after, "driver"), "Bo: seconds: 70 => 65");

    std::string report;
    // An empty string against null and two empty arrays count as no change, so four pairs give two
    // lines.
    const std::pair<Boxed, Boxed> changes[] = {{"", {}}, {"a", {}}, {{}, 1}, {BoxedArray{}, BoxedArray{}}};
    for (const auto& [previous, current] : changes) CompareReferenceFields(previous, current, "*", "x", report);
    EXPECT_EQ(report, "* x a -> Empty string\n* x null -> 1\n");
}

}  // namespace

TEST(LimitToTypeList, ListsWhatFitsEachListedTypeInTheRegistersOrderOnceForEach) {
    using enum LimitToTypeListOptions;
    const TypeInfo* control = &TypeOf<Control>();
    const TypeInfo* button = &TypeOf<Button>();
    EXPECT_TRUE(LimitToTypeList(SpecifiedAndDerived, {}).ValidTypes().empty());
    EXPECT_EQ(LimitToTypeList(SpecifiedOnly, {button, control}).ValidTypes(), (std::vector{button, control}));

    const LimitToTypeList controls(SpecifiedAndDerived, {control});
    const auto& types = controls.ValidTypes();
    EXPECT_THAT(types, testing::IsSupersetOf({control, button}));
    EXPECT_TRUE(std::ranges::all_of(types, [](const TypeInfo* a_type) { return a_type->IsA(typeid(Control)); }));
    EXPECT_TRUE(std::ranges::is_sorted(types, {}, &TypeInfo::Name)) << "a button comes before its base";

    // Button fits both listed types, so the expected list is the two separate results end to end,
    // with Button in it twice.
    std::vector<const TypeInfo*> both = types;
    std::ranges::copy(LimitToTypeList(SpecifiedAndDerived, {button}).ValidTypes(), std::back_inserter(both));
    EXPECT_EQ(LimitToTypeList(SpecifiedAndDerived, {control, button}).ValidTypes(), both);

    // Data cannot name this base, which therefore comes first.
    EXPECT_EQ(LimitToTypeList(SpecifiedAndDerived, {&TypeOf<Renderer>()}).ValidTypes().front(), &TypeOf<Renderer>());
}
