#pragma once

#include "engine/core/template.h"
#include "engine/physics/contact.h"

namespace FruitChopper {

inline constexpr int kFruitPoints = 5;

/// On the part of a fruit that the blade can cut: turns the fruit into two halves, and scores.
class FruitController : public engine::Component, public engine::ContactHandler {
public:
    /// Two children with bodies, the right half first.
    engine::Template fruitSlicedTemplate;
    bool isCut = false;

private:
    void OnTriggerEnter(const engine::Contact& contact) override;
    void ThrowHalves(engine::Vec2 cutDirection);
};

/// Two levels below a fruit's root: ends a fruit that reaches the catch zone, at a cost if it is whole.
class FruitTriggering : public engine::Component, public engine::ContactHandler {
public:
    engine::Ref<FruitController> fruitController;

private:
    void OnTriggerEnter(const engine::Contact& contact) override;
};

}  // namespace FruitChopper
