/*
 * Checks what number labels, bars, localised texts and cut lines show. The tests place a display
 * from JSON, set its value or advance time, and compare the label's text, the fill's rectangle or
 * the glyph mesh. Hidden canvases, empty ranges and missing keys are covered as well as the
 * ordinary course. One test leaves the layouts made here and walks the JSON files on disk, looking
 * for labels that depend on a key.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Languages.h"
#include "engine/core/Files.h"
#include "engine/scene/Assets.h"
#include "support/ReadBack.h"
#include "ui/UITest.h"
#include "ui/displays/AnimatedNumber.h"
#include "ui/displays/FillBar.h"
#include "ui/displays/KelvoAnimatedValueText.h"
#include "ui/displays/UIProgressBar.h"
#include "ui/text/KelvoTextPro.h"
#include "ui/text/LanguageLookup.h"

class Displays : public UITest {
protected:
    std::string Shown() { return Get<Text>("Label").GetText(); }
};

TEST_F(Displays, NumberIsWholeOnlyBetweenWholeEnds) {
    Show(R"({"name": "Label", "KelvoText": {}, "AnimatedNumber": {"m_format": "{0} m", "m_lerp": 0.5}})");
    // Halfway to 101 is 50.5 and halfway to 103 is 51.5; a half goes to the even neighbour, giving
    // 50 and 52. The end 99.5 is not whole, so 49.75 keeps its decimals.
    for (const auto& [end, text] : {std::pair{101.0f, "50 m"}, {103.0f, "52 m"}, {99.5f, "49.75 m"}}) {
        Get<AnimatedNumber>("Label").SetStartEnd(0, end);
        EXPECT_EQ(Shown(), text);
    }
}

TEST_F(Displays, NumberWaitsWhileHiddenAndTicksOnlyUpwards) {
    Canvas& canvas =
        Show(R"({"name": "Label", "KelvoTextPro": {}, "AnimatedNumber": {"m_mode": "LerpOverTime", "m_endValue": 3,
        "m_soundWhenNumberChange": "Confirm", "m_soundWhenReachTarget": "Purchase"}})");
    auto& number = Get<AnimatedNumber>("Label");
    number.SetLerpTarget(1);
    RunFor(1.1);
    // On the way up to 3 there are two change sounds, and the arrival has the target's sound
    // instead of a third.
    EXPECT_EQ(TakeEvents(), "PlayOneShotSound:Confirm PlayOneShotSound:Confirm PlayOneShotSound:Purchase");
    canvas.SetEnabled(false);
    number.SetLerpTarget(0);
    RunFor(1.1);
    EXPECT_EQ(Shown(), "3");
    canvas.SetEnabled(true);
    Step();
    // The text stood still while hidden and catches up within one frame. Joining the events to it
    // also demands that the way down made no sound.
    EXPECT_EQ(Shown() + TakeEvents(), "0");
}

TEST_F(Displays, CountEasesUpAndJumpsToATargetBelowItsStart) {
    Show(R"({"name": "Label", "KelvoAnimatedValueText": {"m_format_string": "N0"}})");
    auto& count = Get<KelvoAnimatedValueText>("Label");
    count.SetTarget(0, 1000);
    // A cosine ease gives this value a quarter of the way: (1 - cos 45°) / 2 is 0.1464, and of
    // 1000 that is 146.
    Step(2, 0.25);
    EXPECT_EQ(Shown(), "146");
    RunFor(1);
    EXPECT_EQ(Shown(), "1,000");
    count.SetTarget(500, 900);
    Step(20);
    // The target is below the start, so one frame is enough to show 100 and no count downwards is
    // seen.
    count.SetTarget(500, 100);
    Step();
    EXPECT_EQ(Shown(), "100");
}

TEST_F(Displays, BarsShowTheirShareAndSurviveAnEmptyRange) {
    Show(R"({"name": "Bar", "UIRect": {"left": 0, "bottom": 0, "width": 100, "height": 10},
        "UIProgressBar": {"m_fillImage": "Fill", "m_progressText": "Label", "m_fillCompleteColour": "#000000"},
        "FillBar": {"m_fill": "Fill", "m_lerp": 0.5},
        "children": [{"name": "Fill", "Image": {}}, {"name": "Label", "KelvoTextPro": {}}]})");
    const auto& progress = Get<UIProgressBar>("Bar");
    progress.SetProgress(40, 100);
    // An empty range has no share to show, so the text and the fill stay at 40 of 100.
    progress.SetProgress(0, 0);
    EXPECT_EQ(Shown(), "40 / 100");
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.4f);
    progress.SetProgress(100, 100, "Done");
    EXPECT_EQ(Get<Image>("Fill").GetColor(), k_black);
    // The change from 20 to 60 is 40 wide, and a lerp of 0.5 shows half of it. On a bar 100 wide
    // the fill therefore starts at 20 and is 20 wide.
    Get<FillBar>("Bar").ShowDelta(0, 100, 20, 60);
    EXPECT_EQ(Placement("Fill"), Vec4(20, 0, 20, 10));
    // With equal ends there is nothing to divide by; the fill collapses to no width at the left
    // edge.
    Get<FillBar>("Bar").ShowDelta(5, 5, 5, 5);
    EXPECT_EQ(Placement("Fill"), Vec4(0, 0, 0, 10));
}

TEST_F(Displays, MissingKeysShowInMagentaUntilALanguageHasThem) {
    Show(R"({"name": "Label", "KelvoTextPro": {"m_color": "#000000", "m_isLocalised": true,
                                               "m_localisationKey": "BUTTON_OK", "m_localistatonParameter": "Zoë"}})");
    auto& label = Get<KelvoTextPro>("Label");
    EXPECT_EQ(Shown(), "BUTTON_OK");
    EXPECT_EQ(label.GetColor(), KelvoText::k_missingKeyColor);
    EXPECT_TRUE(m_log.Take("MISSING localised string key"));
    // Both functions ask for the current language at each call, so a later switch is seen without
    // installing them again.
    KelvoText::SetLocalisationSystem([](const std::string& a_key) { return Languages::Current().Get(a_key); },
                                     [](const std::string& a_key) { return Languages::Current().Has(a_key); });
    WriteAsset("languages/FR.xml", R"(<entries><entry name="BUTTON_OK">Oui, {0}</entry></entries>)");
    // The switch alone must refresh the label, as nothing here touches it. The parameter fills the
    // {0} and the layout's black replaces the magenta.
    Languages::Current().Switch("FR");
    EXPECT_EQ(Shown(), "Oui, Zoë");
    EXPECT_EQ(label.GetColor(), k_black);
}

/// The files among those that hold a label driven by a key.
void FindKeyedLabels(const Json& a_json, const std::string& a_file, std::set<std::string>& a_found) {
    // Arrays and objects are searched to any depth; a plain value is neither and ends the
    // recursion.
    if (const auto* items = a_json.AsArray()) {
        for (const Json& item : *items) FindKeyedLabels(item, a_file, a_found);
    }
    const auto* members = a_json.AsObject();
    if (!members) return;
    for (const auto& [key, value] : *members) {
        // The file is recorded, not the label, so a file with several such labels appears once in
        // the set.
        if (key == "m_isLocalised" && value.AsBool() == true) a_found.insert(a_file);
        FindKeyedLabels(value, a_file, a_found);
    }
}

TEST_F(Displays, ShippedLabelsShowTheirOwnTexts) {
    // The game installs no texts, so a label that a key drove would show the key's name in magenta.
    const Path assets = Assets::FindFile("fonts.json")->parent_path();
    std::set<std::string> keyed;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = entry.path().lexically_relative(assets).string();
        FindKeyedLabels(Json::Parse(ReadBack(entry.path()).value_or(""), name), name, keyed);
    }
    // Guards against an empty walk, which would find no keyed labels and pass for the wrong
    // reason.
    EXPECT_GT(files, 100);
    EXPECT_THAT(keyed, testing::IsEmpty());
}

TEST_F(Displays, LanguageIsFoundByItsCodeOrForAnyCountry) {
    for (const char* file : {"languages/EN-GB.xml", "languages/EN-US.xml", "languages/FR.xml"})
        WriteAsset(file, "<entries/>");
    // The flag for any country helps when no country is asked for: "EN" alone then gives EN_GB,
    // but "AU" still gives None. FR needs no flag because its file has no country, and "E" shows
    // that part of a code is not enough.
    const std::tuple<const char*, const char*, bool, LanguageCode> cases[] = {
        {"EN", "", true, LanguageCode::EN_GB},    {"EN", "", false, LanguageCode::None},
        {"EN", "US", false, LanguageCode::EN_US}, {"EN", "AU", true, LanguageCode::None},
        {"FR", "", false, LanguageCode::FR},      {"E", "", true, LanguageCode::None}};
    for (const auto& [language, country, anyCountry, code] : cases)
        EXPECT_EQ(GetLanguageEnumIfAvailable(language, country, anyCountry), code) << language << country;
}

TEST_F(Displays, LongLineIsCutFromTheRightWhateverItsAlignment) {
    // The last number is the count of quads, one for each glyph drawn. At width 60 Truncate keeps
    // three letters, while Ellipsis keeps two and adds three dots; at width 8 nothing is left.
    const std::tuple<const char*, int, std::size_t> cases[] = {
        {"Ellipsis", 400, 10}, {"Truncate", 60, 3}, {"Ellipsis", 60, 2 + 3}, {"Ellipsis", 8, 0}};
    for (const auto& [mode, width, glyphs] : cases) {
        Canvas& canvas =
            Show(Format(R"({{"UIRect": {{"width": {0}, "height": 40}}, "KelvoText": {{"m_text": "MMMMMMMMMM",
                                        "m_alignment": "MiddleRight", "m_horizontalWrapping": "{1}"}}}})",
                        width, mode));
        const UIMesh& mesh = canvas.GetComponentInChildren<Text>()->GetMesh();
        EXPECT_EQ(mesh.size(), glyphs) << mode << width;
        for (const UIQuad& quad : mesh) {
            // Two opposite corners add up to twice the glyph's centre, measured from the middle of
            // the rectangle. At width 60 the centre must thus lie less than 30 from the middle.
            EXPECT_LT(std::abs(quad.corners[0].position.x + quad.corners[2].position.x), width) << mode << width;
        }
    }
}
