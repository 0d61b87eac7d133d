// The player's body standing on a floor, with the gameplay screen's joystick linked to it.
#pragma once

#include <cmath>

#include "support/play_fixture.h"

namespace play {

using engine::Vec2;
using engine::Vec3;
using Game::Level::Player::FirstPersonController;

constexpr Vec2 kFree{900, 400};  // open screen, away from the joystick
constexpr Vec2 kFree2{1000, 560};

inline float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

class BodyTest : public PlayFixture {
protected:
    BodyTest() {
        Wake();
        Frame(20);  // settles on the floor
        ring = Centre(stick.ring);
        radius = stick.ring.ScreenRect().Width() / 2;
    }

    float Yaw() const { return Signed(body.EulerAngles().y); }
    float PivotPitch() const { return Signed(player.pivot.LocalEulerAngles().x); }
    Vec2 Flat(Vec3 v) const { return {v.x, v.z}; }
    // Holds the joystick at `push` (in ring radii) with finger `finger`.
    void Push(Vec2 push, std::int32_t finger = 9) {
        Press(finger, ring);
        DragTo(finger, ring + push * radius);
    }

    engine::Node& floor = Floor();
    Player player = MakePlayer();
    Stick stick = MakeStick(&player.look);
    engine::Node& body = player.body;
    FirstPersonController& look = player.look;
    Vec2 ring{0};
    float radius = 0;
};

}  // namespace play
