/*
 * Gives a country its name and dresses a figure with it: the name picks the shirt's texture, while
 * a number picks the one picture worn on both chest and back.
 */
#include "minigames/soccer/wall/country.h"

#include "engine/figure/figure.h"

namespace SoccerStrike {

std::string_view NameOf(Country country) {
    // clang-format off
    static constexpr std::array kNames{
        "Brazil", "Croatia", "Mexico", "Cameroon", "Spain", "Netherlands", "Chile", "Australia", "Colombia",
        "Greece", "CoteDivoire", "Japan", "Uruguay", "CostaRica", "England", "Italy", "Switzerland", "Ecuador",
        "France", "Honduras", "Argentina", "BosniaAndHerzegovina", "Iran", "Nigeria", "Germany", "Portugal",
        "Ghana", "USA", "Belgium", "Algeria", "Russia", "Korea", "None"};
    // clang-format on
    static_assert(kNames.size() == static_cast<size_t>(Country::None) + 1);
    // The enum value is the index, so the names must keep the enum's order; the assertion checks
    // only how many there are.
    return kNames.at(static_cast<size_t>(country));
}

void WearUniform(engine::Figure& figure, Country country) {
    engine::Material& shirt = figure.torso->materials[engine::Figure::kShirt];
    // The alpha is carried over, so that a change of uniform does not alter how solid the shirt
    // is.
    shirt.color = engine::kWhite.WithAlpha(shirt.color.a);
    shirt.texture = engine::Sprite(fmt::format("soccer/Uniform/UniformFootball_{}", NameOf(country)));
}

void WearNumber(engine::Figure& figure, int number) {
    const engine::Sprite picture(fmt::format("soccer/Numbers/number{}", number));
    figure.SetBadge(engine::Figure::kChestBadge, picture);
    figure.SetBadge(engine::Figure::kBackBadge, picture);
}

}  // namespace SoccerStrike
