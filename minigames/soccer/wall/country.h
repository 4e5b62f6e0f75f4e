/*
 * Lists the countries a figure can play for and declares the functions that dress it.
 */
#pragma once

#include <string_view>

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

// clang-format off
enum class Country {
    // The order is tied to the table in NameOf, which these values index. None stays last, as its
    // value plus one is the table's size.
    Brazil, Croatia, Mexico, Cameroon, Spain, Netherlands, Chile, Australia, Colombia, Greece, CoteDivoire,
    Japan, Uruguay, CostaRica, England, Italy, Switzerland, Ecuador, France, Honduras, Argentina,
    BosniaAndHerzegovina, Iran, Nigeria, Germany, Portugal, Ghana, USA, Belgium, Algeria, Russia, Korea, None,
};
// clang-format on

std::string_view NameOf(Country country);
void WearUniform(engine::Figure& figure, Country country);
/// 1..21, on the chest and the back.
void WearNumber(engine::Figure& figure, int number);

}  // namespace SoccerStrike
