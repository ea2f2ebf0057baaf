// TouchRecorderLayer: a test layer that keeps every touch (in window points)
// and back key it is handed, and logs each touch phase; it offers the play
// targets a test gives it.
#pragma once
#include <string>
#include <vector>

#include "core/Layer.h"

class TouchRecorderLayer : public eng::Layer {
public:
    struct Record {
        std::string phase;  // began, moved, ended, cancelled
        int id;
        eng::Vec2 window;   // window points, origin bottom-left
    };

    static TouchRecorderLayer* create();
    bool init() override;

    void ccTouchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void ccTouchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;
    const char* className() const override { return "TouchRecorderLayer"; }
    std::vector<PlayTarget> playTargets() const override { return targets; }

    std::vector<Record> records;
    int backKeys = 0;
    std::vector<PlayTarget> targets;  // offered to automated players as they are

private:
    void keep(const char* phase, const eng::TouchSet& touches);
};
