#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

// The sparks, labels and sounds that go with play. None of them changes the game.
namespace BubbleShooter::effects {

void Dive();
void Go();
void Victory();
void Firework(engine::Vec3 place);
void Defeat();

void AddWake(engine::Object& shot, engine::Color color);
void RemoveWake(engine::Object& shot);
void Recoil(engine::Object& cannon);
void Bounce(engine::Vec3 place);
void SpecialShot(engine::Vec3 place);

/// The further along a wave, the higher it sounds.
void Pop(engine::Vec3 place, engine::Color color, int placeInWave);
void Blast(engine::Vec3 place);
void Thaw(engine::Vec3 place);
/// Along the row of that bubble of the board.
void Thunder(engine::Object& source);
void Plasma(engine::Vec3 place, engine::Color color);
void ShotLost(engine::Vec3 place);
void Combo(engine::Vec3 place, int comboCount, int points);
void Fall(engine::Vec3 place, int points);
void BottomHit(engine::Object& line);

}  // namespace BubbleShooter::effects
