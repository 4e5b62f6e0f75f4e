#pragma once

#include "engine/physics/internal/contact_book.h"
#include "engine/physics/internal/space.h"

namespace engine::simulation {

/// Both worlds and the rules they share. There is one at a time.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// Null while there is none.
    static Simulation* Current();
    /// Throws while there is none.
    static Simulation& Get();

    Space& In(Dimensions dimensions) { return dimensions == Dimensions::Two ? space2D_ : space3D_; }
    const Rules& GetRules() const { return rules_; }
    void SetRules(const Rules& rules);

    /// Steps both worlds and then delivers their contacts.
    void Step(float seconds);
    /// Puts the bodies' objects `share` of the way through the last step.
    void ShowPoses(float share);

private:
    Rules rules_;
    Space space2D_{MakeSolver2D(rules_), rules_};
    Space space3D_{MakeSolver3D(rules_), rules_};
    ContactBook contacts2D_;
    ContactBook contacts3D_;
};

}  // namespace engine::simulation
