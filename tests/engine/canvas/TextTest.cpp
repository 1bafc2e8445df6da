#include <gmock/gmock.h>

#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Languages.h"
#include "engine/canvas/text/Text.h"

class Texts : public CanvasTest {
protected:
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
    TextSettings m_settings{.font = m_font.get(), .bounds = {0, 0, 60, 50}};
};

TEST_F(Texts, BreakAtSpacesLineFeedsAndWithinOverlongWords) {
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
    const auto width = [this](const char* a_text) { return LayOutText(a_text, m_settings).size.x; };
    EXPECT_LT(width("To"), width("T") + width("o") - 0.5f);
    for (const Alignment alignment : EnumValues<Alignment>()) {
        m_settings.alignment = alignment;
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
    label.SetText(std::string(99, 'W'));
    EXPECT_EQ(label.GetLayout().fontSize, 10.0f);
}

class Greeting : public Component {
public:
    static void Describe(Fields<Greeting>& a_fields) { a_fields.Base<Component>().METHOD(ChangedLanguage); }
    void ChangedLanguage(const std::string& a_code) { heard = a_code + ' ' + Languages::Current().Get("HI"); }

    std::string heard;
};

TEST_F(Texts, LanguageSwitchTellsComponentsAndSurvivesABadFile) {
    WriteAsset("languages/PT-BR.xml", R"(<entries><entry name="HI">Olá &amp; tchau</entry></entries>)");
    WriteAsset("languages/DE.xml", "<entries><entry>");
    const Greeting& greeting = Spawn<Greeting>();
    EXPECT_THAT(Languages::Available(), testing::IsSupersetOf({"DE", "PT-BR"}));
    EXPECT_EQ(Languages::ToLanguage("pt-BR"), LanguageCode::PT_BR);
    EXPECT_TRUE(Languages::Current().Switch("PT-BR"));
    EXPECT_EQ(greeting.heard, "PT-BR Olá & tchau");

    EXPECT_FALSE(Languages::Current().Switch("DE"));
    EXPECT_TRUE(m_log.Take("DE.xml"));
    EXPECT_EQ(Languages::Current().Get("HI"), "Olá & tchau");
}
