/*
 * Turns gestures into touch, key and text calls on the session's module, running frames in between
 * so that the game sees them happen over time. Down, Move and Up are the steps from which Tap and
 * Drag are built.
 */
#include "host/hand.h"

#include <algorithm>

#include "engine/core/frames.h"
#include "host/errors.h"
#include "host/session.h"

namespace host {
namespace {

using engine::Time::FramesIn;

constexpr int kFingerId = 0;
/// As long as a quick tap of a real finger lasts, and as long again for the screen to answer it.
constexpr double kTouchSeconds = 0.05;

}  // namespace

void Hand::Down(engine::Vec2 place) {
    // There is one finger, so an earlier touch is ended first, where it last was, at the cost of a
    // frame.
    if (isDown_) Up();
    isDown_ = true;
    place_ = place;
    MovraTouch(session_.Module(), kFingerId, kMovraTouchBegan, place.x, place.y);
    session_.RunFrame();
}

void Hand::Move(engine::Vec2 place) {
    place_ = place;
    MovraTouch(session_.Module(), kFingerId, kMovraTouchMoved, place.x, place.y);
    session_.RunFrame();
}

void Hand::Up() {
    isDown_ = false;
    MovraTouch(session_.Module(), kFingerId, kMovraTouchEnded, place_.x, place_.y);
    session_.RunFrame();
}

void Hand::Tap(engine::Vec2 place) {
    Down(place);
    Rest(kTouchSeconds);
    Up();
    Rest(kTouchSeconds);
}

void Hand::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    Down(from);
    // At least one move is made, so a drag of 0 seconds still reaches its end. Three frames would
    // stop at 1/3, 2/3 and 1 of the way.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame)
        Move(engine::Lerp(from, to, static_cast<float>(frame) / frames));
    Up();
}

void Hand::Strike(const std::string& key) {
    if (!MovraKey(session_.Module(), key.c_str(), /*down=*/true)) throw ScriptError("there is no such key");
    Rest(kTouchSeconds);
    MovraKey(session_.Module(), key.c_str(), /*down=*/false);
    Rest(kTouchSeconds);
}

void Hand::Type(const std::string& text) {
    MovraText(session_.Module(), text.c_str());
    session_.RunFrame();
}

void Hand::Rest(double seconds) {
    // Stops early once the session is over.
    for (int frame = FramesIn(seconds); frame > 0 && !session_.IsOver(); --frame) session_.RunFrame();
}

}  // namespace host
