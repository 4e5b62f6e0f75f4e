#pragma once

#include <string>

#include "engine/core/math.h"

namespace host {

class Session;

/// A player's hand. Each gesture runs the frames that it takes, so its effect is there when it returns.
/// Places are fractions of the picture from its top left.
class Hand {
public:
    explicit Hand(Session& session) : session_(session) {}

    void Down(engine::Vec2 place);
    void Move(engine::Vec2 place);
    void Up();
    void Tap(engine::Vec2 place);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// Throws ScriptError for an unknown key.
    void Strike(const std::string& key);
    void Type(const std::string& text);
    void Rest(double seconds);

private:
    Session& session_;
    engine::Vec2 place_;
    bool isDown_ = false;
};

}  // namespace host
