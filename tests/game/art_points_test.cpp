// The pack's pictures under the points the game puts things on, for every
// patient: the scenes are built and played as the game does, and each point a
// piece is placed at (an eye's pupil, a splinter, the pulse number on its
// monitor, a tick on the note, a red eye over its eye white) is looked up in
// the picture that is meant to lie beneath it. The points come from the
// running scene, so a drawing that drifts from where the game puts things
// fails here, whichever of the two moved.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dentist_support.h"
#include "media/ImageDecoder.h"
#include "media/Label.h"
#include "ward_support.h"

namespace {

const char* const kAnimals[] = {"bear", "cat", "cow", "dog", "panda", "lion"};

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool opaque() const { return a >= 200; }
    bool covered() const { return a >= 60; }  // also a see-through overlay's tint
    bool white() const { return opaque() && r >= 215 && g >= 215 && b >= 215; }
    bool light() const { return opaque() && r + g + b >= 3 * 190; }
    bool dark() const { return opaque() && r + g + b <= 3 * 90; }
};

// The pack's pictures, decoded once each.
const eng::DecodedImage& picture(const std::string& name) {
    static std::map<std::string, eng::DecodedImage> decoded;
    auto found = decoded.find(name);
    if (found != decoded.end()) return found->second;
    eng::DecodedImage& image = decoded[name];
    std::string error;
    EXPECT_TRUE(eng::ImageDecoder::standard().decodeFile(std::string(BW_ASSET_DIR) + "/" + name, image, error))
        << name << ": " << error;
    return image;
}

// The pixel of a sprite's picture that is drawn at a window point (transparent
// outside the picture).
Pixel under(const eng::Sprite* sprite, eng::Vec2 window) {
    const eng::DecodedImage& image = picture(sprite->fileName());
    const eng::Vec2 local = sprite->convertToNodeSpace(window);
    const eng::Size size = sprite->getContentSize();
    if (size.width <= 0 || size.height <= 0 || image.width == 0) return {};
    float u = local.x / size.width, v = local.y / size.height;  // 0..1, from the bottom left
    if (sprite->isFlipX()) u = 1 - u;
    if (sprite->isFlipY()) v = 1 - v;
    const int x = static_cast<int>(std::floor(u * image.width));
    const int y = static_cast<int>(std::floor((1 - v) * image.height));
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
    const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Window points of a sprite's drawn (opaque) pixels, every `step` pixels.
std::vector<eng::Vec2> drawnPoints(const eng::Sprite* sprite, int step = 2) {
    const eng::DecodedImage& image = picture(sprite->fileName());
    const eng::Size size = sprite->getContentSize();
    const eng::AffineTransform toWorld = sprite->nodeToWorldTransform();
    std::vector<eng::Vec2> points;
    for (int y = step / 2; y < image.height; y += step) {
        for (int x = step / 2; x < image.width; x += step) {
            if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] < 128) continue;
            float u = (x + 0.5f) / image.width, v = 1 - (y + 0.5f) / image.height;
            if (sprite->isFlipX()) u = 1 - u;
            if (sprite->isFlipY()) v = 1 - v;
            points.push_back(toWorld.apply(eng::Vec2(u * size.width, v * size.height)));
        }
    }
    return points;
}

// The window point at the middle of a sprite's picture (where the pupil is drawn).
eng::Vec2 middleOf(const eng::Sprite* sprite) {
    const eng::Size size = sprite->getContentSize();
    return sprite->nodeToWorldTransform().apply(eng::Vec2(size.width / 2, size.height / 2));
}

// Points on a circle far around `centre`, so that the eyes look every way.
std::vector<eng::Vec2> lookingPoints(eng::Vec2 centre) {
    std::vector<eng::Vec2> points;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const float a = degrees * 3.14159265f / 180;
        points.push_back({centre.x + 400 * std::cos(a), centre.y + 400 * std::sin(a)});
    }
    return points;
}

// How many of `points` the sprite's picture does not cover as `wanted` says.
template <typename Wanted>
int missed(const eng::Sprite* sprite, const std::vector<eng::Vec2>& points, Wanted wanted) {
    int count = 0;
    for (eng::Vec2 p : points) count += wanted(under(sprite, p)) ? 0 : 1;
    return count;
}

// ---- the ward -----------------------------------------------------------------------------

class WardPoints : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        session_.launch();
        view_ = ward_test::openWard(session_, GetParam());
        ASSERT_NE(view_, nullptr);
        session_.wait(0.1);
    }
    const char* animal() const { return kAnimals[GetParam() - 1]; }

    HeadlessSession session_{ward_test::options()};
    Hospital_View* view_ = nullptr;
};

// Every face the patient shows has its eye whites under both pupils, at rest
// and looking every way (the pupil's middle on white, all of it on the face).
TEST_P(WardPoints, EveryFaceHasItsEyeWhitesUnderThePupils) {
    using Show = void (*)(Hospital_View*);
    const Show faces[] = {
        [](Hospital_View*) {},  // the face it comes in with
        [](Hospital_View* v) { v->Normal_Expression(); },
        [](Hospital_View* v) { v->Happy_Expression(); },
        [](Hospital_View* v) { v->Sad_Expression(); },
        [](Hospital_View* v) { v->Medicine_Expression(); },
        [](Hospital_View* v) { v->RemoveSplinters_Expression(); },
        [](Hospital_View* v) { v->Thermometer_Expression(); },
    };
    const eng::Vec2 faceAt = view_->Patient().Face_Sprite()->getPosition();
    for (Show show : faces) {
        show(view_);
        session_.frame();
        const std::string face = view_->Patient().Face_Sprite()->fileName();
        for (eng::Sprite* eye : {view_->Patient().Eyeball_Left(), view_->Patient().Eyeball_Right()}) {
            const char* side = eye == view_->Patient().Eyeball_Left() ? "left" : "right";
            EXPECT_TRUE(under(view_->Patient().Face_Sprite(), middleOf(eye)).white()) << face << ", " << side << " eye at rest";
            EXPECT_EQ(missed(view_->Patient().Face_Sprite(), drawnPoints(eye), [](Pixel p) { return p.opaque(); }), 0)
                << face << ", " << side << " pupil at rest";
        }
        for (eng::Vec2 look : lookingPoints(faceAt)) {
            view_->EyeMove_Animation_Start(look);
            for (eng::Sprite* eye : {view_->Patient().Eyeball_Left(), view_->Patient().Eyeball_Right()}) {
                const char* side = eye == view_->Patient().Eyeball_Left() ? "left" : "right";
                EXPECT_TRUE(under(view_->Patient().Face_Sprite(), middleOf(eye)).white())
                    << face << ", " << side << " eye looking at " << look.x << "," << look.y;
                EXPECT_EQ(missed(view_->Patient().Face_Sprite(), drawnPoints(eye), [](Pixel p) { return p.opaque(); }), 0)
                    << face << ", " << side << " pupil looking at " << look.x << "," << look.y;
            }
        }
        view_->EyeMove_Animation_Stop();
    }
}

// What sits on the patient sits on its picture: splinters and wounds on the
// body or face, the hurt eyes over the eyes, the nose drop on the face, the
// hurt hand on a hand, and every tool's marker on the patient.
TEST_P(WardPoints, InjuriesAndMarkersSitOnThePatient) {
    auto onPatient = [this](eng::Vec2 p) {
        return under(view_->Patient().Body_Sprite(), p).opaque() || under(view_->Patient().Face_Sprite(), p).opaque();
    };
    for (int i = 0; i < Hospital_View::kSplinters; ++i)
        EXPECT_TRUE(onPatient(view_->Props().Splinter[i]->getPosition())) << animal() << ": splinter " << i + 1;
    for (int i = 0; i < Hospital_View::kWounds; ++i)
        EXPECT_TRUE(onPatient(view_->Props().Wound[i]->getPosition())) << animal() << ": wound " << i + 1;
    EXPECT_TRUE(under(view_->Patient().Face_Sprite(), view_->Props().Nose_Drop->getPosition()).opaque()) << animal() << ": nose drop";
    // one hurt eye over each eye (which is which differs between the animals)
    const eng::Vec2 left = middleOf(view_->Patient().Eyeball_Left()), right = middleOf(view_->Patient().Eyeball_Right());
    EXPECT_TRUE((under(view_->Props().Eye_Injury_1, left).covered() && under(view_->Props().Eye_Injury_2, right).covered()) ||
                (under(view_->Props().Eye_Injury_1, right).covered() && under(view_->Props().Eye_Injury_2, left).covered()))
        << animal() << ": the hurt eyes";
    EXPECT_TRUE(onPatient(view_->Props().Plaster_Problem->getPosition())) << animal() << ": hurt hand";

    const std::pair<const char*, eng::Sprite*> markers[] = {
        {"stethoscope", view_->Hints().Stethoscope_Target},   {"blood pressure", view_->Hints().BloodPressure_Target},
        {"shock 1", view_->Hints().Shock_Target[0]},          {"shock 2", view_->Hints().Shock_Target[1]},
        {"energy", view_->Hints().Energy_Target},             {"mouth", view_->Hints().Mouth_Target},
        {"blood sample", view_->Hints().TakeBlood_Target},    {"injection", view_->Hints().Injection_Target},
    };
    for (const auto& [name, marker] : markers)
        EXPECT_TRUE(onPatient(marker->getPosition())) << animal() << ": the " << name << " marker";
}

// The hurt hand and its plaster lie on a hand on either side the visit draws.
TEST_P(WardPoints, TheHurtHandLiesOnAHandOnBothSides) {
    int sides = 0;  // bit per side seen
    for (uint32_t seed = 1; seed <= 16 && sides != 3; ++seed) {  // until both sides have come
        view_ = ward_test::openWard(session_, GetParam(), seed);
        ASSERT_NE(view_, nullptr);
        session_.wait(0.1);
        EXPECT_TRUE(under(view_->Patient().Body_Sprite(), view_->Props().Plaster_Problem->getPosition()).opaque())
            << animal() << ": the hurt hand, side " << view_->Props().Plaster_Side;
        EXPECT_TRUE(under(view_->Patient().Body_Sprite(), view_->Props().Hand_Plaster->getPosition()).opaque())
            << animal() << ": its plaster, side " << view_->Props().Plaster_Side;
        sides |= 1 << view_->Props().Plaster_Side;
    }
    EXPECT_EQ(sides, 3) << "the seeds drew one side only";
}

// The pulse number stands on the monitor's dark window, not beside it.
TEST_P(WardPoints, ThePulseNumberStandsOnTheMonitorsWindow) {
    view_->Btn_StethoscopeAction();
    session_.wait(0.7);  // the monitor and its number have slid in
    const eng::Rect box = view_->Read_Outs().Heartbeat_Label->boundingBox();
    int off = 0;
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 2; ++j) {
            const eng::Vec2 p{box.minX() + box.size.width * 0.25f * i, box.minY() + box.size.height * (0.1f + 0.4f * j)};
            off += under(view_->Props().Tv_Screen, p).dark() ? 0 : 1;
        }
    }
    EXPECT_EQ(off, 0) << animal() << ": points of the number's box off the monitor's dark window";
}

// Every tick of the open note lies on its paper, the last rows too.
TEST_P(WardPoints, EveryTickOfTheNoteLiesOnThePaper) {
    view_->Btn_PatientDesiesNoteAction();
    session_.wait(1.0);  // grown and settled
    for (int i = 0; i < Hospital_View::kNoteTicks; ++i) {
        const eng::Rect box = view_->Note().Note_Tick(i)->boundingBox();
        const float margin = box.size.height * 0.15f;
        const std::vector<eng::Vec2> around = {
            {box.minX() - margin, box.minY() - margin}, {box.maxX() + margin, box.minY() - margin},
            {box.minX() - margin, box.maxY() + margin}, {box.maxX() + margin, box.maxY() + margin}};
        EXPECT_EQ(missed(view_->Note().Note_Bg(), around, [](Pixel p) { return p.light(); }), 0) << "tick " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPatient, WardPoints, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kAnimals[info.param - 1]); });

// ---- the dentist --------------------------------------------------------------------------

class DentistPoints : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        session_.launch();
        view_ = dentist_test::openDentist(session_, GetParam(), 1);
        ASSERT_NE(view_, nullptr);
        session_.wait(0.1);
    }
    const char* animal() const { return kAnimals[GetParam() - 1]; }

    HeadlessSession session_{dentist_test::options()};
    Dentist_View* view_ = nullptr;
};

// The pupils stay on their eye whites looking every way, and the close-up
// beneath has nothing but eye white there (no nose, no patch under a pupil).
TEST_P(DentistPoints, ThePupilsStayOnClearEyeWhites) {
    const eng::Vec2 eyesAt = view_->Face().Eye_Sprite()->getPosition();
    std::vector<eng::Vec2> looks = lookingPoints(eyesAt);
    looks.insert(looks.begin(), eyesAt);  // first at rest
    bool rest = true;
    for (eng::Vec2 look : looks) {
        if (rest) view_->EyeMove_Animation_Stop();
        else view_->EyeMove_Animation_Start(look);
        for (eng::Sprite* eye : {view_->Face().Eyeball_Left(), view_->Face().Eyeball_Right()}) {
            const char* side = eye == view_->Face().Eyeball_Left() ? "left" : "right";
            const eng::Vec2 pupil = middleOf(eye);
            EXPECT_TRUE(under(view_->Face().Eye_Sprite(), pupil).white())
                << animal() << ", " << side << " at " << look.x;
            EXPECT_TRUE(under(view_->Face().Body_Sprite(), pupil).white())
                << animal() << ", " << side << " at " << look.x;
            EXPECT_EQ(missed(view_->Face().Eye_Sprite(), drawnPoints(eye), [](Pixel p) { return p.opaque(); }), 0)
                << animal() << ", " << side << " pupil looking at " << look.x << "," << look.y;
        }
        rest = false;
    }
}

// Nothing dark of the close-up hides under the eye whites: well inside them
// the face beneath is eye white or light fur, not the nose.
TEST_P(DentistPoints, NothingDarkHidesUnderTheEyeWhites) {
    const eng::DecodedImage& eyes = picture(view_->Face().Eye_Sprite()->fileName());
    const int inset = 10;  // pixels from the eye white's edge
    auto whiteAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= eyes.width || y >= eyes.height) return false;
        const uint8_t* p = &eyes.rgba[(static_cast<size_t>(y) * eyes.width + x) * 4];
        return p[3] >= 200 && p[0] >= 215 && p[1] >= 215 && p[2] >= 215;
    };
    const eng::Size size = view_->Face().Eye_Sprite()->getContentSize();
    const eng::AffineTransform toWorld = view_->Face().Eye_Sprite()->nodeToWorldTransform();
    int hidden = 0, looked = 0;
    for (int y = 0; y < eyes.height; y += 2) {
        for (int x = 0; x < eyes.width; x += 2) {
            if (!(whiteAt(x, y) && whiteAt(x - inset, y) && whiteAt(x + inset, y) && whiteAt(x, y - inset) &&
                  whiteAt(x, y + inset)))
                continue;
            ++looked;
            const eng::Vec2 p = toWorld.apply(
                eng::Vec2((x + 0.5f) / eyes.width * size.width, (1 - (y + 0.5f) / eyes.height) * size.height));
            hidden += under(view_->Face().Body_Sprite(), p).dark() ? 1 : 0;
        }
    }
    EXPECT_GT(looked, 0) << animal();
    EXPECT_EQ(hidden, 0) << animal() << ": dark points of the close-up under the eye whites";
}

// The red eyes' veins lie on the eye whites, not beside them.
TEST_P(DentistPoints, TheRedEyesLieOnTheEyeWhites) {
    for (eng::Sprite* red : {view_->Face().Red_Eye_Left(), view_->Face().Red_Eye_Right()}) {
        const std::vector<eng::Vec2> points = drawnPoints(red);
        EXPECT_FALSE(points.empty());
        EXPECT_EQ(missed(view_->Face().Eye_Sprite(), points, [](Pixel p) { return p.opaque(); }), 0)
            << animal() << ", " << (red == view_->Face().Red_Eye_Left() ? "left" : "right");
    }
}

// The close-up's head ends below the screen's top: nothing of it (a mane, an
// ear, a horn) runs off the top edge, cut flat.
TEST_P(DentistPoints, TheHeadEndsBelowTheScreenTop) {
    const eng::Size win = eng::Director::instance().getWinSize();
    int cut = 0;
    for (float x = 0.5f; x < win.width; x += 1)
        cut += under(view_->Face().Body_Sprite(), {x, win.height - 0.5f}).covered() ? 1 : 0;
    EXPECT_EQ(cut, 0) << animal() << ": points of the top edge on the close-up";
}

INSTANTIATE_TEST_SUITE_P(EveryPatient, DentistPoints, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kAnimals[info.param - 1]); });

// The hint card beside the mouth stands on the wall, clear of the patient
// (the lion's mane would otherwise fill the screen's width under it); the
// others' cheeks may lie under its edge.
using HintCard = DentistPoints;

TEST_P(HintCard, StandsClearOfThePatient) {
    for (const char* hint : {"hint8.png", "Hint_Image7.png", "Hint_Image5.png", "Hint_Image2.png", "Hint_Image3.png",
                             "Hint_Image6.png", "Hint_Image8.png", "hint7.png"}) {
        view_->Face().Hint_Sprite()->setTexture(hint);
        const std::vector<eng::Vec2> points = drawnPoints(view_->Face().Hint_Sprite());
        EXPECT_FALSE(points.empty()) << hint;
        EXPECT_EQ(missed(view_->Face().Body_Sprite(), points, [](Pixel p) { return p.a == 0; }), 0)
            << animal() << ": " << hint << " over the close-up";
    }
}

INSTANTIATE_TEST_SUITE_P(TheLion, HintCard, ::testing::Values(6),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kAnimals[info.param - 1]); });

}  // namespace
