// Labels: font look-up and fallback, estimated metrics, re-measuring.
#include "media/Label.h"

#include <gtest/gtest.h>

#include "MediaTestSupport.h"
#include "media/FileUtils.h"
#include "media/Texture.h"

using eng::LabelTTF;

namespace {

// Gives each test its own empty folder as the one search path, so a font is found only if the test
// has written it there.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { eng::FileUtils::instance().setSearchPaths({assets.path()}); }
    void TearDown() override {
        // The pool is drained here, before the members are destroyed, so that autoreleased labels
        // do not stay around into the next test.
        eng::AutoreleasePool::drain();
        // FileUtils is a shared instance; without this it would go on pointing at a folder that is
        // about to be removed.
        eng::FileUtils::instance().setSearchPaths({});
    }
    mediatest::ScratchDir assets;
};

}  // namespace

TEST_F(LabelTest, FontLookUpOrder) {
    // Calculator.ttf exists in both places and the copy under fonts/ has to win.
    // LiquidCrystal-Bold.ttf exists only at the top, which exercises the second step of the
    // search, with and without the extension in the name.
    std::string inFonts = assets.write("fonts/Calculator.ttf", "font");
    assets.write("Calculator.ttf", "font");
    std::string plain = assets.write("LiquidCrystal-Bold.ttf", "font");
    mediatest::Capture capture;
    EXPECT_EQ(LabelTTF::resolveFont("Calculator"), inFonts);
    EXPECT_EQ(LabelTTF::resolveFont("LiquidCrystal-Bold"), plain);
    EXPECT_EQ(LabelTTF::resolveFont("LiquidCrystal-Bold.ttf"), plain);
    // A font that is found must not log anything, not even when the first place tried did not have
    // it.
    EXPECT_TRUE(capture.logs.empty());
}

TEST_F(LabelTest, MissingFontFallsBackWithOneLogLinePerName) {
    mediatest::Capture capture;
    const std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    EXPECT_EQ(LabelTTF::resolveFont("AVENGEANCE MIGHTIEST AVENGER"), fallback);
    // Together with the call above this resolves the same absent name three times, at differing
    // sizes, and a single log line is allowed for all of them.
    LabelTTF* a = LabelTTF::create("00", "AVENGEANCE MIGHTIEST AVENGER", 25);
    LabelTTF* b = LabelTTF::create("11", "AVENGEANCE MIGHTIEST AVENGER", 30);
    EXPECT_EQ(a->getTexture()->fontPath(), fallback);
    EXPECT_EQ(b->getTexture()->fontPath(), fallback);
    // Asserted, because the next line indexes logs[0].
    ASSERT_EQ(capture.logs.size(), 1u);
    EXPECT_NE(capture.logs[0].find("AVENGEANCE MIGHTIEST AVENGER"), std::string::npos);
    // A different absent name gets a line of its own, so the record of what was reported is kept
    // per name and is not one flag for all fonts.
    LabelTTF::resolveFont("No Such Font");
    EXPECT_EQ(capture.logs.size(), 2u);
}

TEST_F(LabelTest, EstimatedSizeAndReMeasure) {
    assets.write("fonts/LiquidCrystal-Bold.ttf", "font");
    // Only the presence of the file counts here: its content is the word "font", and the sizes
    // below come from the estimate. Two characters at 70 give 2 x 0.55 x 70 = 77, and 1.25 x 70 =
    // 87.5 rounds up to 88.
    LabelTTF* label = LabelTTF::create("00", "LiquidCrystal-Bold", 70);
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getString(), "00");
    EXPECT_EQ(label->dumpName(), "00");
    EXPECT_STREQ(label->typeName(), "Label");
    // 0.55 x size per character, 1.25 x size high, whole pixels.
    EXPECT_EQ(label->getContentSize(), eng::Size(77, 88));
    eng::Texture* first = label->getTexture();
    EXPECT_EQ(first->kind(), eng::Texture::Kind::Text);
    EXPECT_EQ(first->text(), "00");
    EXPECT_FLOAT_EQ(first->fontSize(), 70);
    // The content size and the texture's text must both follow a new string at once, with no draw
    // in between.
    label->setString("120");
    EXPECT_EQ(label->getContentSize(), eng::Size(116, 88));  // 115.5 rounded up
    EXPECT_EQ(label->getTexture()->text(), "120");
    // An empty label loses its width but keeps the height of a line.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), eng::Size(0, 88));
}

TEST_F(LabelTest, InstalledMetricsAreUsed) {
    // Ignores font and size and gives 10 per byte by 12 high, so "abcd" has to measure 40 x 12.
    // The estimate could not give that, as 1.25 x 25 is more than 31 high.
    class Fixed : public eng::TextMetrics {
    public:
        eng::Size measure(const std::string& text, const std::string&, float) override {
            return eng::Size(static_cast<float>(text.size()) * 10, 12);
        }
    };
    eng::TextMetrics::install(std::make_shared<Fixed>());
    LabelTTF* label = LabelTTF::create("abcd", "Calculator", 25);
    EXPECT_EQ(label->getContentSize(), eng::Size(40, 12));
    // The installed metrics are shared by all labels, so they are taken out again for later tests.
    // The check above is an EXPECT, which does not return on failure, so this line is still
    // reached.
    eng::TextMetrics::install(nullptr);
}
