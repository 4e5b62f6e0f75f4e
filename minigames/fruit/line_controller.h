#pragma once

#include <map>
#include <string>

#include "engine/core/template.h"
#include "engine/physics/contact.h"
#include "minigames/fruit/combo_counter.h"

namespace FruitChopper {

/// On the blade: what its hits bring about besides halves, which is juice, combos and blasts.
class LineController : public engine::Component, public engine::ContactHandler {
public:
    static constexpr int kComboPoints = 5;
    static constexpr int kBombPenalty = 10;

    engine::Template blast;
    /// The juice of each fruit, by the name of the fruit's root.
    std::map<std::string, engine::Template> splashes;
    /// The popup of each combo, by its size.
    std::map<int, engine::Template> comboPopups;

private:
    void OnFrame() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

    void HitFruit(engine::Object& fruit);
    void HitBomb(engine::Object& bomb);

    ComboCounter combo_;
};

}  // namespace FruitChopper
