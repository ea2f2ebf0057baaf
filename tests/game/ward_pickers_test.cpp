// The ward's four colour pickers, each opened by its treatment's hit: the
// ward's touches and buttons off while it is open, a choice that applies as
// the finger comes down, the close button with no choice, and what either
// leaves on the patient.
#include <functional>

#include "media/MenuItemImage.h"
#include "ward_visit_support.h"

using namespace ward_visit;
using namespace ward_pickers;

namespace {

struct PickerCase {
    const char* name;
    const ColorPicker& (WardPickers::*picker)() const;
    const ColorPickerLayout* shape;
    // Opens the picker by touch; the finger is lifted when it returns.
    std::function<void(HeadlessSession&, H&)> open;
    const char* sound;  // played by the closing
};

void openByTool(HeadlessSession& session, H& view, int page, int button, eng::Vec2 finger) {
    useTool(session, view, page, button, finger);
    session.wait(kPickerPopped);
}

const PickerCase kCases[] = {
    {"energy", &WardPickers::Energy_Picker, &kEnergyLayout,
     [](HeadlessSession& s, H& v) { openByTool(s, v, 2, H::Tool_EnergyBottle, designAt(v.Hints().Energy_Target)); },
     "Ouch.mp3 loop=0"},
    {"injection", &WardPickers::Injection_Picker, &kInjectionLayout,
     [](HeadlessSession& s, H& v) {
         openByTool(s, v, 4, H::Tool_Injection, designFrom(v.Hints().Injection_Target, 0, 150));
     },
     "Ouch.mp3 loop=0"},
    {"bandage", &WardPickers::Bandage_Picker, &kBandageLayout,
     [](HeadlessSession& s, H& v) { openByTool(s, v, 4, H::Tool_Bandages, designAt(v.Props().Wound[0])); },
     "Bandaid.mp3 loop=0"},
    {"plaster", &WardPickers::Plaster_Picker, &kPlasterLayout,
     [](HeadlessSession& s, H& v) { openByTool(s, v, 5, H::Tool_Plaster, designAt(v.Props().Plaster_Problem)); },
     "Plaster.mp3 loop=0"},
};

}  // namespace

TEST(WardPickers, OpenPickerTakesTheWardsTouchesAndButtonsUntilItCloses) {
    auto session = shell::launchSession();
    for (const PickerCase& c : kCases) {
        for (const bool choose : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (choose ? " choice" : " close"));
            H* view = openWard(*session);
            ASSERT_NE(view, nullptr);
            const ColorPicker& picker = (view->Pickers().*(c.picker))();
            c.open(*session, *view);
            ASSERT_TRUE(picker.isOpen());
            const int inHand = toolsInHand(*view);  // the energy bottle stays in the hand until the close
            EXPECT_DESIGN_AT(picker.Backdrop_Menu, 384, 512);
            EXPECT_DESIGN_AT(picker.Close_Menu, c.shape->closeAt.x, c.shape->closeAt.y);
            EXPECT_FLOAT_EQ(picker.Choice_Item[0]->getScaleX(), kWinW / 768);
            EXPECT_FALSE(view->isTouchEnabled());
            for (const eng::Menu* menu : {view->Shelf().Next_Panel(), view->Note().Btn_Note_Menu(), view->Home_Menu}) {
                EXPECT_FALSE(menu->isTouchEnabled());
            }
            EXPECT_FALSE(view->Shelf().Tool_Menu(H::Tool_XRay)->isEnabled());

            // The home and note buttons lie under choices; a tap where the shelf's
            // buttons were and a stroke down the backdrop between the choices,
            // over the patient, change nothing.
            session->tap(385, 80);
            session->drag(385, 950, 385, 300, 0.5, 8);
            session->wait(0.5);
            EXPECT_EQ(shell::runningName(), "Hospital_View");
            EXPECT_TRUE(isParked(view->Note().Note_Bg()));
            EXPECT_EQ(toolsInHand(*view), inHand);
            EXPECT_TRUE(picker.isOpen());

            // A choice applies as the finger comes down; the close button closes with none.
            const size_t mark = session->trace().size();
            const eng::Vec2 at = choose ? choiceAt(*c.shape, 2) : c.shape->closeAt;
            session->down(at.x, at.y);
            EXPECT_FALSE(picker.isOpen());
            EXPECT_TRUE(played(*session, c.sound, mark)) << c.sound;
            EXPECT_TRUE(isParked(picker.Backdrop_Menu));
            session->up(at.x, at.y);
            session->wait(kPageSettles);
            EXPECT_EQ(picker.Close_Item->getScaleX(), 0);
            EXPECT_EQ(picker.Choice_Item[1]->getScaleX(), 0);
            EXPECT_TRUE(view->isTouchEnabled());
            for (const eng::Menu* menu : {view->Shelf().Next_Panel(), view->Note().Btn_Note_Menu(), view->Home_Menu}) {
                EXPECT_TRUE(menu->isTouchEnabled());
            }
            EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_XRay)->isEnabled());
            EXPECT_EQ(toolsInHand(*view), 0);
            // The page that was showing has come back, its buttons usable.
            const eng::Vec2 next = designAt(view->Shelf().Next_Panel());
            const int page = view->Shelf().Shelf_Page();
            if (page < H::kPages) {
                session->tap(next.x, next.y);
                EXPECT_EQ(view->Shelf().Shelf_Page(), page + 1);
            }
        }
    }
}

// The closing sound plays to its end: the finger that chose began while the
// ward took no touches, so its lift stops no sound; it still puts the tool
// away. A touch begun in the ward stops the sounds on its lift as before.
TEST(WardPickers, TheClosingSoundIsNotCutWhenTheFingerLifts) {
    auto session = shell::launchSession();
    for (const PickerCase& c : kCases) {
        for (const bool choose : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (choose ? " choice" : " close"));
            H* view = openWard(*session);
            ASSERT_NE(view, nullptr);
            c.open(*session, *view);
            ASSERT_TRUE((view->Pickers().*(c.picker))().isOpen());
            const size_t mark = session->trace().size();
            const eng::Vec2 at = choose ? choiceAt(*c.shape, 2) : c.shape->closeAt;
            session->down(at.x, at.y);
            session->frame();
            session->up(at.x, at.y);
            session->frame();
            EXPECT_TRUE(played(*session, c.sound, mark)) << c.sound;
            EXPECT_FALSE(shell::hasEvent(*session, "sound stop-all", mark));
            EXPECT_EQ(toolsInHand(*view), 0);

            const size_t tapped = session->trace().size();
            session->tap(385, 600);
            session->frame();
            EXPECT_TRUE(shell::hasEvent(*session, "sound stop-all", tapped));
        }
    }
}

TEST(WardPickers, TheDrinkTakesItsColourOrStaysBlueAndRunsEitherWay) {
    auto session = shell::launchSession();
    struct Row {
        int choice;  // 0: closed with no choice
        eng::Color3B drink;
        const char* clipart;
    };
    const Row rows[] = {{4, {169, 207, 56}, "EnergyBottle4_Clipart.png"}, {0, {55, 209, 253}, "EnergyBottle0_Clipart.png"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choice);
        H* view = openWard(*session);
        ASSERT_NE(view, nullptr);
        kCases[0].open(*session, *view);
        const double hit = session->now();
        for (eng::Sprite* drink : {view->Props().Energy_Bottle_Fill, view->Props().Energy_Pipe_Fix, view->Props().Energy_Pipe_Move}) {
            EXPECT_EQ(drink->getColor(), (eng::Color3B{55, 209, 253})) << "waiting for a colour";
        }
        answerPicker(*session, kEnergyLayout, row.choice);
        for (eng::Sprite* drink : {view->Props().Energy_Bottle_Fill, view->Props().Energy_Pipe_Fix, view->Props().Energy_Pipe_Move}) {
            EXPECT_EQ(drink->getColor(), row.drink);
        }
        EXPECT_EQ(view->Props().Energy_Clipart->fileName(), row.clipart);
        EXPECT_EQ(view->Patient().Expression_State(), H::ExpressionState::RemoveSplinters);
        EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_EnergyBottle)->isVisible());
        // The drink runs out of the bottle, one picture every 2.8 s ...
        EXPECT_EQ(view->Props().Energy_Bottle_Fill->fileName(), "Energy_Bottle2_Animation.png");
        // ... and leaves with the bottle 25 s after the hit.
        session->wait(hit + 25.2 - session->now());
        EXPECT_NEAR(designAt(view->Props().Energy_Bottle_Fill).x, -150, 0.05);
        EXPECT_NEAR(designAt(view->Props().Energy_Bottle).x, -150, 0.05);
    }
}

TEST(WardPickers, TheInjectionTakesItsColourOrKeepsItsOwnAndIsGivenEitherWay) {
    auto session = shell::launchSession();
    struct Row {
        int choice;
        eng::Color3B liquid;
        const char* needle;
        const char* imoji;
    };
    const Row rows[] = {{7, {157, 43, 45}, "Injection_Niddle2.png", "Injection7_Imoji.png"},
                        {0, {70, 195, 205}, "Injection_Niddle1.png", "Injection0_Imoji.png"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choice);
        H* view = openWard(*session);
        ASSERT_NE(view, nullptr);
        kCases[1].open(*session, *view);
        const eng::Vec2 plunger = view->Props().Injection_Push->getPosition();
        session->wait(kPickerPopped);
        const eng::Vec2 at = row.choice ? choiceAt(kInjectionLayout, row.choice) : kInjectionLayout.closeAt;
        session->down(at.x, at.y);
        const double closed = session->now();
        session->up(at.x, at.y);
        EXPECT_EQ(view->Props().Injection_Color->getColor(), row.liquid);
        EXPECT_EQ(view->Props().Injection_Needle->fileName(), row.needle);
        EXPECT_EQ(view->Props().Injection_Imoji->fileName(), row.imoji);

        // The plunger goes down to the spot and the liquid empties in 3 s; given 3 s after the close.
        session->wait(closed + 1.5 - session->now());
        EXPECT_FLOAT_EQ(view->Props().Injection_Push->getPositionX(), plunger.x);
        EXPECT_NEAR(view->Props().Injection_Push->getPositionY(), (plunger.y + view->Hints().Injection_Target->getPositionY()) / 2, 0.2);
        EXPECT_NEAR(view->Props().Injection_Color->getScaleY(), kWinH / 1024 / 2, 0.01);
        session->wait(1.4);
        EXPECT_FALSE(view->Is_Done(H::Done_Injection));
        session->wait(closed + 3.05 - session->now());
        EXPECT_TRUE(view->Is_Done(H::Done_Injection));
        EXPECT_TRUE(noteTicked(*view, 4));
        EXPECT_TRUE(isParked(view->Props().Injection_Push));
    }
}

TEST(WardPickers, TheBandagePieceTakesItsPatternAndHealsItsWoundEitherWay) {
    auto session = shell::launchSession();
    for (const int choice : {9, 0}) {
        SCOPED_TRACE(choice);
        H* view = openWard(*session);
        ASSERT_NE(view, nullptr);
        kCases[2].open(*session, *view);
        auto* piece = dynamic_cast<eng::Sprite*>(view->getChildByTag(H::kFirstBandageTag));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(view->Tool_State().Rotate_Left_Sprite->getPositionX(), view->design(1000, 400).x);
        answerPicker(*session, kBandageLayout, choice);
        EXPECT_EQ(piece->fileName(), choice ? "Bandaid_Color9.png" : "Bandaid_Color0.png");
        EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Bandages)->isVisible());
        session->wait(20.0);
        EXPECT_EQ(view->Props().Wound[0]->getOpacity(), 0) << "healed under its piece";
    }
}

TEST(WardPickers, OnlyAColouredPlasterLiesOnTheHandAndHealsIt) {
    auto session = shell::launchSession();
    for (const int choice : {14, 0}) {
        SCOPED_TRACE(choice);
        H* view = openWard(*session);
        ASSERT_NE(view, nullptr);
        kCases[3].open(*session, *view);
        answerPicker(*session, kPlasterLayout, choice);
        EXPECT_TRUE(isParked(view->Props().Plaster_Move));
        EXPECT_TRUE(view->Shelf().Tool_Menu(H::Tool_Plaster)->isVisible());
        EXPECT_EQ(view->Props().Hand_Plaster->isVisible(), choice != 0);
        if (choice) {
            EXPECT_EQ(view->Props().Hand_Plaster->getColor(), (eng::Color3B{43, 132, 253}));
            EXPECT_EQ(view->Props().Plaster_Imoji->fileName(), "Plaster_Imoji14.png");
            EXPECT_EQ(view->Props().Plaster_Imoji->getPosition(), view->Props().Hand_Plaster->getPosition());
        }
        session->wait(31.0);
        EXPECT_EQ(view->Is_Done(H::Done_Hand), choice != 0);
        if (!choice) {
            // With no plaster on the hand its button takes the plaster again.
            pressButton(*session, view->Shelf().Tool_Menu(H::Tool_Plaster));
            EXPECT_TRUE(view->In_Hand(H::Tool_Plaster));
            session->up(100, 900);
            session->frame();
        }
    }
}
