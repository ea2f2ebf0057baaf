// WardNote: building, opening and closing the patient note, and its ticks.
#include "Hospital_View/WardNote.h"

#include "Hospital_View/NoteData.h"
#include "MenuPanel.h"
#include "SceneLayout.h"
#include "core/Action.h"
#include "core/Menu.h"
#include "media/MenuItemImage.h"
#include "media/Sprite.h"

// Builds the note's nodes and animates them between closed and open. build and buildButton must
// both have run before open or close, which use the nodes of both unchecked; each also stores its
// layout, and the later one serves from then on. The close button and ticks are not children of
// the card, so opening and closing must scale each of them. A tick's state is its picture, so it
// can be marked while the note is closed.
void WardNote::build(eng::Node& layer, const SceneLayout& layout, std::function<void()> onClose) {
    layout_ = &layout;
    bg_ = layout.parkSprite(layer, "Note_Bg.png", 1.0f, ward::kNoteDepth);
    closeItem_ = eng::MenuItemImage::create("close.png", "close.png",
                                            [onClose = std::move(onClose)](eng::Ref*) { onClose(); });
    closeItem_->setScale(0);
    closePanel_ = MenuPanel::createWithArray({closeItem_});
    closePanel_->setPosition(layout.design(ward::kNoteCloseAt));
    layer.addChild(closePanel_, ward::kNoteDepth);
    for (int i = 0; i < kTicks; ++i) {
        ticks_[i] = layout.placeSprite(layer, ward::kTickUndone, ward::kTickAt[i], 1.0f, ward::kNoteDepth);
        ticks_[i]->setScale(0);
    }
}

void WardNote::buildButton(eng::Node& layer, const SceneLayout& layout, std::function<void()> onOpen) {
    layout_ = &layout;
    // onOpen is called without a check, and calling an empty std::function throws, so it must be
    // set.
    buttonItem_ = eng::MenuItemImage::create(ward::kNoteButtonPicture, ward::kNoteButtonPicture,
                                             [onOpen = std::move(onOpen)](eng::Ref*) { onOpen(); });
    buttonItem_->setScaleX(layout_->Scale_X);
    buttonItem_->setScaleY(layout_->Scale_Y);
    buttonMenu_ = eng::Menu::create({buttonItem_});
    buttonMenu_->setPosition(layout_->design(ward::kNoteButtonAwayAt));
    layer.addChild(buttonMenu_, ward::kNoteButtonDepth);
    buttonMenu_->runAction(eng::Sequence::create({
        eng::DelayTime::create(ward::kNoteButtonDelay),
        eng::EaseBounceOut::create(eng::MoveTo::create(ward::kNoteDropTime, layout_->design(ward::kNoteButtonAt))),
    }));
}

void WardNote::open() {
    const SceneLayout& l = *layout_;
    buttonMenu_->setPosition(l.design(ward::kNoteButtonAwayAt));

    bg_->setPosition(l.design(ward::kNoteAt));
    bg_->runAction(eng::Sequence::create({
        eng::ScaleTo::create(ward::kNoteCardGrowTime, l.mean(ward::kNoteGrowPeak)),
        eng::ScaleTo::create(ward::kNoteCardSettleTime, l.Scale_X, l.Scale_Y),
    }));
    // A shrink left from a recent close is stopped first, or it would compete with the growth. The
    // peak is one even scale; the settle then fits each axis to its own.
    auto grow = [&l](eng::Node* part) {
        part->stopAllActions();
        part->runAction(eng::Sequence::create({
            eng::ScaleTo::create(ward::kNotePartGrowTime, l.mean(ward::kNoteGrowPeak)),
            eng::ScaleTo::create(ward::kNotePartSettleTime, l.Scale_X, l.Scale_Y),
        }));
    };
    grow(closeItem_);
    for (eng::Sprite* tick : ticks_) grow(tick);
}

void WardNote::close() {
    const SceneLayout& l = *layout_;
    buttonMenu_->setTouchEnabled(true);
    // Clears a drop still under way, so that only the new move drives the button.
    buttonMenu_->stopAllActions();
    buttonMenu_->runAction(eng::Sequence::create({
        eng::DelayTime::create(ward::kNoteButtonReturnDelay),
        eng::EaseBounceOut::create(eng::MoveTo::create(ward::kNoteButtonReturnTime, l.design(ward::kNoteButtonAt))),
    }));
    bg_->stopAllActions();
    bg_->runAction(eng::Sequence::create({
        eng::DelayTime::create(ward::kNoteCardShrinkDelay),
        eng::ScaleTo::create(ward::kNoteShrinkTime, 0.0f),
    }));
    auto shrink = [](eng::Node* part) {
        part->stopAllActions();
        part->runAction(eng::ScaleTo::create(ward::kNoteShrinkTime, 0.0f));
    };
    // The parts start shrinking at once, while the card first waits kNoteCardShrinkDelay.
    shrink(closeItem_);
    for (eng::Sprite* tick : ticks_) shrink(tick);
}

// Valid ticks are 0 to 13: 14 and -1 give null, and so does any tick before build has run.
eng::Sprite* WardNote::Note_Tick(int tick) const { return tick >= 0 && tick < kTicks ? ticks_[tick] : nullptr; }

void WardNote::markTick(int tick) {
    if (eng::Sprite* sprite = Note_Tick(tick)) sprite->setTexture(ward::kTickDone);
}

bool WardNote::isTicked(int tick) const {
    const eng::Sprite* sprite = Note_Tick(tick);
    // No separate flag is kept, so any other picture set on the sprite would read as not done.
    return sprite && sprite->fileName() == ward::kTickDone;
}
