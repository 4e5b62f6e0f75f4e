#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/core/template.h"

// The things that fly about: fruit, halves, juice, bombs and popups.
namespace FruitChopper {

struct FruitKind {
    const char* name;
    /// "fruit/apple" is the whole fruit, and "fruit/apple_half" its right half.
    const char* picture;
    /// Of the circle in which the blade cuts it.
    float radius;
    engine::Color juice;

    /// The name of each fruit in play.
    std::string CopyName() const { return std::string(name) + " (copy)"; }
};

inline constexpr std::array<FruitKind, 6> kFruitKinds{{
    {"Apple", "fruit/apple", 0.9f, engine::Color::Hex(0xC8F060)},
    {"Mango", "fruit/mango", 0.9f, engine::Color::Hex(0xFFC020)},
    {"Orange", "fruit/orange", 0.9f, engine::Color::Hex(0xFF8A1E)},
    {"Pineapple", "fruit/pineapple", 1.1f, engine::Color::Hex(0xFFE550)},
    {"Strawberry", "fruit/strawberry", 0.8f, engine::Color::Hex(0xFF2E55)},
    {"Watermelon", "fruit/watermelon", 1.25f, engine::Color::Hex(0xFF4560)},
}};

engine::Template FruitTemplate(const FruitKind& kind);
engine::Template JuiceTemplate(const FruitKind& kind);
engine::Template BombTemplate(float lowestY);
engine::Template BlastTemplate();
engine::Template ComboTemplate(int size);

}  // namespace FruitChopper
