/*
 * Joins the three shelves into one list, animals first, then foods and playthings: 6 + 9 + 13 = 28
 * toys.
 */
#include "minigames/match3d/toys/toys.h"

#include "minigames/match3d/toys/model.h"

namespace Match3D {

std::vector<Toy> MakeToys() {
    std::vector<Toy> toys;
    for (const std::vector<Toy>& shelf : {Animals(), Foods(), Playthings()}) {
        toys.insert(toys.end(), shelf.begin(), shelf.end());
    }
    return toys;
}

}  // namespace Match3D
