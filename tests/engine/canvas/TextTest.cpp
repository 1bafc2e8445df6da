/*
 * Checks how text is broken into lines, kerned, aligned and shrunk, how a language switch reaches
 * components, and how sharp rendered strokes are. The Texts fixture calls LayOutText directly with
 * settings that tests adjust between calls, or goes through a Text component when sizing depends
 * on a rectangle. SharpText instead draws a label for each window size and measures the pixels of
 * the frame.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Languages.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/RenderSystem.h"

class Texts : public CanvasTest {
protected:
    // Cuts the text from each line's offset to the next one's, so trailing spaces and line feeds
    // stay with the line they end, and the pieces joined together give back the input. Offsets
    // count bytes, not characters.
    std::vector<std::string> LinesOf(const std::string& a_text) const {
        std::vector<std::string> lines;
        const TextLayout layout = LayOutText(a_text, m_settings);
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const std::size_t end = i + 1 < layout.lines.size() ? layout.lines[i + 1].offset : a_text.size();
            lines.push_back(a_text.substr(layout.lines[i].offset, end - layout.lines[i].offset));
        }
        return lines;
    }

    Asset<Font> m_font = Assets::Require<Font>(Font::k_default);
    // Must stay declared after m_font: members are initialised in order, and this one takes its
    // pointer.
    TextSettings m_settings{.font = m_font.get(), .bounds = {0, 0, 60, 50}};
};

TEST_F(Texts, BreakAtSpacesLineFeedsAndWithinOverlongWords) {
    // Empty text still has one line, and a final line feed opens an empty one. A word too long for
    // the 60 units is cut where it stops fitting. Malformed UTF-8 is neither dropped nor a reason
    // to break.
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"", {""}},
                                                                      {"één two  six", {"één ", "two  ", "six"}},
                                                                      {"a\n\nb\n", {"a\n", "\n", "b\n", ""}},
                                                                      {"0000000", {"00000", "00"}},
                                                                      {"drop-zone", {"drop-", "zone"}},
                                                                      {"\xC3 \xFF\xE2\x82", {"\xC3 \xFF\xE2\x82"}}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(text), lines);
    m_settings.truncate = true;
    EXPECT_EQ(LayOutText("a\nb\nc\nd", m_settings).characters.size(), 4u);
}

TEST_F(Texts, AreKernedAndAligned) {
    // Reads m_settings at each call, so it follows the alignment set in the loop below.
    const auto width = [this](const char* a_text) { return LayOutText(a_text, m_settings).size.x; };
    EXPECT_LT(width("To"), width("T") + width("o") - 0.5f);
    for (const Alignment alignment : EnumValues<Alignment>()) {
        m_settings.alignment = alignment;
        // The trailing spaces must not count in the alignment: the point is worked out from the
        // width of "Go" alone and has to meet the same point of the 60 by 50 box, (30, 25) for the
        // middle.
        const Rect line = LayOutText("Go  ", m_settings).lines.front().bounds;
        const Vec2 point = line.Min() + Vec2(width("Go"), line.height) * PointOf(alignment);
        EXPECT_LT(glm::distance(point, Vec2(60, 50) * PointOf(alignment)), 0.01f) << EnumName(alignment);
    }
}

TEST_F(Texts, ShrinkToFitAsFarAsAllowed) {
    Show(R"({"name": "Label", "UIRect": {"width": 100, "height": 30},
             "Text": {"m_text": "Toadstool Hollow", "m_fontSize": 24, "m_minFontSize": 10, "m_wrap": false}})");
    Text& label = Get<Text>("Label");
    EXPECT_THAT(label.GetLayout().size.x, testing::FloatNear(97.5f, 3.0f));
    // Too long to fit even at the smallest size allowed, so shrinking has to stop at 10 and let
    // the text overflow.
    label.SetText(std::string(99, 'W'));
    EXPECT_EQ(label.GetLayout().fontSize, 10.0f);
}

class Greeting : public Component {
public:
    // Registering the method is what lets the language switch find it; the test never calls it
    // directly.
    static void Describe(Fields<Greeting>& a_fields) { a_fields.Base<Component>().METHOD(ChangedLanguage); }
    // Looks up a text at once, which shows that the new language is already in place when
    // components are told.
    void ChangedLanguage(const std::string& a_code) { heard = a_code + ' ' + Languages::Current().Get("HI"); }

    std::string heard;
};

TEST_F(Texts, LanguageSwitchTellsComponentsAndSurvivesABadFile) {
    WriteAsset("languages/PT-BR.xml", R"(<entries><entry name="HI">Olá &amp; tchau</entry></entries>)");
    // An unfinished document: it is listed as available, and fails only when switched to.
    WriteAsset("languages/DE.xml", "<entries><entry>");
    const Greeting& greeting = Spawn<Greeting>();
    EXPECT_THAT(Languages::Available(), testing::IsSupersetOf({"DE", "PT-BR"}));
    EXPECT_EQ(Languages::ToLanguage("pt-BR"), LanguageCode::PT_BR);
    EXPECT_TRUE(Languages::Current().Switch("PT-BR"));
    EXPECT_EQ(greeting.heard, "PT-BR Olá & tchau");

    EXPECT_FALSE(Languages::Current().Switch("DE"));
    EXPECT_TRUE(m_log.Take("DE.xml"));
    // A failed switch keeps the earlier language's texts.
    EXPECT_EQ(Languages::Current().Get("HI"), "Olá & tchau");
}

/// Renders a label in a window of the given size.
class SharpText : public CanvasTest, public testing::WithParamInterface<IVec2> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam may be used
    // here.
    SharpText() : CanvasTest({.size = GetParam(), .graphics = true}) {}

    struct Edges {
        int count = 0;
        int widest = 0;  ///< pixels between one below a tenth of full coverage and one above nine tenths
    };

    /// The sides of the upright strokes, along the rows of the middle half of the inked height.
    Edges UprightEdges(std::string_view a_label) {
        Step();
        const Bitmap frame = RenderSystem::Current().ReadPixels();
        const Rect bounds = Get(a_label).ScreenBounds();
        const int left = FloorToInt(bounds.Min().x);
        const int right = CeilToInt(bounds.Max().x);
        const auto coverage = [&](int a_x, int a_y) { return frame.At(a_x, a_y).r / 255.0f; };
        std::vector<int> inked;
        // Collects rows with at least one nearly full pixel, in ascending order; the break keeps a
        // row from being listed twice.
        for (int y = 0; y < frame.Size().y; ++y) {
            for (int x = left; x < right; ++x) {
                if (coverage(x, y) >= 0.9f) {
                    inked.push_back(y);
                    break;
                }
            }
        }
        Edges edges;
        // With nothing drawn, front and back below would be undefined. The zero count then fails
        // the test.
        if (inked.empty()) return edges;
        const int height = inked.back() - inked.front();
        // For ink on rows 10 to 50, this visits rows 20 to 40.
        for (int y = inked.front() + height / 4; y <= inked.back() - height / 4; ++y) {
            int lastClear = -1;  // the last pixel that was clearly inside or outside, and which it was
            bool wasInside = false;
            for (int x = left; x < right; ++x) {
                const float value = coverage(x, y);
                // Partly covered pixels leave lastClear alone, so they add to the width of the
                // edge they belong to. One that returns to the same side makes no edge.
                if (value > 0.1f && value < 0.9f) continue;
                const bool inside = value >= 0.9f;
                if (lastClear >= 0 && inside != wasInside) {
                    ++edges.count;
                    // With the last clear pixel at 10 and the next at 13, two lie between; a hard
                    // edge gives 0.
                    edges.widest = std::max(edges.widest, x - lastClear - 1);
                }
                lastClear = x;
                wasInside = inside;
            }
        }
        return edges;
    }
};

TEST_P(SharpText, SidesOfStrokesTakeAtMostTwoPixelsAtAnySize) {
    Show(R"({"name": "Label", "UIRect": {"width": 300, "height": 60},
             "Text": {"m_text": "HIH lil", "m_fontSize": 24, "m_wrap": false}})");
    const Edges edges = UprightEdges("Label");
    // Without this a blank frame would pass, as its widest edge is 0.
    EXPECT_GT(edges.count, 50);
    EXPECT_LE(edges.widest, 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, SharpText, testing::Values(IVec2(1280, 720), IVec2(3840, 2160)),
                         [](const auto& a_info) { return Format("{0}x{1}", a_info.param.x, a_info.param.y); });
