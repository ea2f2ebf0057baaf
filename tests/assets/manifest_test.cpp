// The manifest reader: the real manifest parses and names every file of the Parts' formats;
// malformed lines are rejected with the line number and a clear reason.
#include "manifest.h"

#include <gtest/gtest.h>

#include <string>

using bw::assets::Manifest;

namespace {

// Uses EXPECT_TRUE because a fatal ASSERT needs a void function and this one returns the manifest.
// If loading fails, the test is marked failed with the parser's message, and the caller goes on
// with whatever m holds.
Manifest realManifest() {
    Manifest m;
    std::string error;
    EXPECT_TRUE(bw::assets::loadManifest(BW_TEST_MANIFEST, m, error)) << error;
    return m;
}

}  // namespace

TEST(Manifest, RealManifestNamesEveryExpandedFormat) {
    Manifest m = realManifest();
    EXPECT_GT(m.entries.size(), 700u);
    struct Format {
        const char* pattern;  // one %d
        int first, last;
    };
    // Both ends of a range count: "Bear_Eye%d_Close.png" with 0 and 3 asks for Bear_Eye0 to
    // Bear_Eye3. A range starts where the pictures start, so some begin at 0 and others at 1 or 2.
    const Format formats[] = {
        {"Tv_Screen%d_Anim.png", 1, 29},        {"EnergyBottle%d_Clipart.png", 0, 12}, {"Siren%d_Animation.png", 1, 11},
        {"water_ani%d.png", 1, 26},             {"greengerms (%d).png", 2, 20},        {"bluegerms (%d).png", 2, 20},
        {"pinkgerms (%d).png", 2, 20},          {"TakeBlood%d_Animation.png", 1, 18},  {"Energy_Bottle%d_Animation.png", 1, 9},
        {"Bandaid_Color%d.png", 0, 20},         {"Plaster_Imoji%d.png", 1, 20},        {"Injection%d_Imoji.png", 0, 12},
        {"Tounge%d.png", 1, 9},                 {"Main_Character%d.png", 1, 6},        {"Character%d_cry_eye2_ipad.png", 1, 6},
        {"Character%d_normal_eye4_ipad.png", 1, 6}, {"Character%d_normal_eye5_ipad.png", 2, 6},
        {"LVL_Char%d_Animation3.png", 1, 6},    {"Char%d_Story_Stomuch.jpg", 1, 6},    {"Stomuch_Cavities_%d.png", 1, 8},
        {"White_Teeth%d.png", 1, 9},            {"Grayscale_Teeth%d.png", 1, 9},       {"Extra_Teeth_Display%d.png", 1, 8},
        {"%d_Eye_Injury.png", 1, 6},            {"%d_Hand_Plaster.png", 1, 6},         {"Craker%d.png", 1, 4},
        {"Cat_Eye%d_Close.png", 0, 4},          {"Bear_Eye%d_Close.png", 0, 3},        {"extra_blackmark%d.png", 1, 6},
    };
    for (const Format& f : formats)
        for (int i = f.first; i <= f.last; ++i) {
            char name[128];
            // The pattern is not a literal here, so a table row must hold exactly one %d and no
            // other conversion, or snprintf would read an argument that was not passed.
            std::snprintf(name, sizeof name, f.pattern, i);
            EXPECT_NE(m.find(name), nullptr) << name;
        }
    for (const char* name : {"Tooth Brush1.png", "Bear_Sad_Fcae.png", "Stomuch_Bg.png", "Cavitiy_Find_Particals.plist",
                             "Panda_Thermometer_Face.png", "waterdrop11_ipad.png", "HeartBeat.mp3", "Story_Bg.jpg",
                             "LiquidCrystal-Bold.ttf", "AVENGEANCE MIGHTIEST AVENGER.ttf"})
        EXPECT_NE(m.find(name), nullptr) << name;
    EXPECT_EQ(m.find("Bear_Eye4_Close.png"), nullptr);  // the bear has four eyelid pictures
    // This picture set begins at 2 in the table above, so number 1 must be absent rather than
    // merely unlisted there.
    EXPECT_EQ(m.find("Character1_normal_eye5_ipad.png"), nullptr);
    const bw::assets::Entry* hider = m.find("Stomuch_Black_Hider.png");
    // Fatal, because the next checks read through the pointer.
    ASSERT_NE(hider, nullptr);
    // Half the picture at scale 1.5 has to reach across the full canvas. The width must be at
    // least 1024 (1.5 * 1024 / 2 = 768) and the height at least 1366, as 1365 gives 1023.75.
    // Writing 1.5 first keeps the division out of integer arithmetic.
    EXPECT_GE(1.5 * hider->width / 2, 768.0);  // covers the canvas from any centre point
    EXPECT_GE(1.5 * hider->height / 2, 1024.0);
}

TEST(Manifest, RejectsMalformedLines) {
    struct Bad {
        const char* line;
        const char* reason;
    };
    // Each reason is a fragment searched for inside the message, so the wording around it may
    // change without breaking the test. A row should have one fault, otherwise the reported reason
    // depends on the order of the parser's checks.
    const Bad bad[] = {
        {"a.png\t10\t10\tbg", "expected 5 tab-separated fields"},
        {"a.png 10 10 bg home description", "expected 5 tab-separated fields"},
        {"a.png\tten\t10\tbg\tx", "width 'ten'"},
        {"a.png\t10\t0\tbg\tx", "height '0'"},
        {"a.png\t10\t99999\tbg\tx", "height '99999'"},
        {"a.gif\t10\t10\tbg\tx", "unknown type"},
        {"\t10\t10\tbg\tx", "empty file name"},
        {" a.png\t10\t10\tbg\tx", "leading or trailing spaces"},
        {"pics/a.png\t10\t10\tbg\tx", "must not name a folder"},
        {"a.mp3\t10\t10\tsound ouch\tx", "width and height must be '-'"},
        {"a.png\t10\t10\t \tx", "empty kind"},
        {"a.png\t10\t10\tbg\t", "empty description"},
        {"a.png\t10\t10\tfallback\tx", "only fonts may be marked 'fallback'"},
        {"a.png\t10\t10\tfont fonts-dseg dseg/a.ttf\tx", "only fonts may be of kind 'font'"},
        {"a.ttf\t-\t-\tfont fonts-dseg\tx", "needs the kind 'font PACKAGE FILE'"},
        {"a.ttf\t-\t-\tfont fonts-dseg dseg/a.ttf b\tx", "needs the kind 'font PACKAGE FILE'"},
        {"a.ttf\t-\t-\tfont Fonts-DSEG dseg/a.ttf\tx", "needs the kind 'font PACKAGE FILE'"},
        {"a.ttf\t-\t-\tfont fonts-dseg ../../etc/a.ttf\tx", "needs the kind 'font PACKAGE FILE'"},
        {"a.ttf\t-\t-\tfont fonts-dseg /usr/a.ttf\tx", "needs the kind 'font PACKAGE FILE'"},
        {"a.ttf\t-\t-\tfont fonts-dseg dseg/a.otf\tx", "needs the kind 'font PACKAGE FILE'"},
        {"a.ttf\t-\t-\tfont ../doc dseg/a.ttf\tx", "needs the kind 'font PACKAGE FILE'"},
        {"first.png\t10\t10\tbg\tx", "duplicate file name 'first.png' (first on line 1)"},
    };
    for (const Bad& b : bad) {
        // The bad line sits third, after a good entry and a comment, which shows that comment
        // lines are counted too. The first entry is also what the duplicate row clashes with, and
        // the good line at the end shows that later valid input does not rescue the parse.
        std::string text = std::string("first.png\t10\t10\tbg\tok\n# a comment\n") + b.line + "\nlast.png\t1\t1\tbg\tok\n";
        Manifest m;
        std::string error;
        EXPECT_FALSE(bw::assets::parseManifest(text, m, error)) << b.line;
        // rfind with start 0 can match at the beginning alone, so a result of 0 means the message
        // starts with this prefix.
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
        EXPECT_NE(error.find(b.reason), std::string::npos) << "line '" << b.line << "' gave: " << error;
    }
    Manifest m;
    std::string error;
    EXPECT_FALSE(bw::assets::parseManifest("# nothing\n\n", m, error));
    // Comments and blank lines are legal, but a manifest made of nothing else fails. No single
    // line is to blame, so the message has no line prefix.
    EXPECT_EQ(error, "no entries");
}

TEST(Manifest, ReadsCrlfNamesWithSpacesAndSoundAlternatives) {
    Manifest m;
    std::string error;
    ASSERT_TRUE(bw::assets::parseManifest("Tooth Brush1.png\t60\t170\tdtool brush tray\ta brush\r\n"
                                          "Ouch.mp3\t-\t-\tsound ouch\tan ouch\r\n",
                                          m, error))
        << error;
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(m.entries.size(), 2u);
    EXPECT_EQ(m.entries[0].name, "Tooth Brush1.png");
    EXPECT_EQ(m.entries[0].kind, "dtool");
    // The fourth field is split at spaces: "dtool brush tray" gives the kind "dtool" and two
    // arguments. The file name keeps its space.
    EXPECT_EQ(m.entries[0].args, (std::vector<std::string>{"brush", "tray"}));
    // The last field of a CRLF line must come back without the carriage return.
    EXPECT_EQ(m.entries[1].description, "an ouch");
    // The listed name comes first, followed by the same stem with the other two sound extensions.
    EXPECT_EQ(bw::assets::candidateFiles(m.entries[1]), (std::vector<std::string>{"Ouch.mp3", "Ouch.ogg", "Ouch.wav"}));
    EXPECT_EQ(bw::assets::forgeOutputName(m.entries[1]), "Ouch.wav");
}
