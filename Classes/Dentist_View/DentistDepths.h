// The dentist's drawing order: the depth each kind of picture is added at, a
// higher one drawn over a lower one. The room, the body, the tongue, the
// water, the teeth frame, the uvula and the shelf draw at 0, in the order they
// are made; the home button stands in the departments' table.
#pragma once

namespace dentist::depth {

constexpr int kFace = 3;  // the eye pictures under the eyelash
constexpr int kTeeth = 10;
constexpr int kGreenMark = 11;
constexpr int kBlackMark = 12;
constexpr int kJoinPoint = 12;
constexpr int kYellowMark = 13;
constexpr int kGerm = 13;
constexpr int kTray = 15;
constexpr int kHint = 15;
constexpr int kXray = 23;
constexpr int kInUse = 25;
constexpr int kEyeDrop = 25;
constexpr int kSpray = 25;
constexpr int kBackdrop = 28;
constexpr int kChoice = 30;
constexpr int kTip = 50;
constexpr int kMarker = 50;
constexpr int kDebris = 50;
constexpr int kArea = 50;

}  // namespace dentist::depth
