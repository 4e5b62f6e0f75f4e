#pragma once

#include <string>
#include <vector>

#include "sdk/data/json_view.h"

// The shapes of the developer console's lists. Field names are the JSON keys; a JsonView is any value.
namespace KUVSDK {

struct Prizes_Distribution {
    std::string rank, prize, currency;
};

struct Botconfig {
    int skillRangeFrom = 0;
    int skillRangeto = 0;
    int winningProbability = 0;
    bool winningCertainty = false;
};

struct Categorydetails {
    std::string image, id, name, description;
    bool is_active = false;
};

struct Game {
    std::string id, name, gameName, sceneName, gameOrientation, gamePlatform, version, mode, genre, engine;
    std::string iosassetsbundle, andriodassetsbundle, gameConfig, lobbyConfig, format;
    std::string createdBy, userId, GameLogoType, GameIcons, Category;
    std::vector<std::string> screenshots, Tag, countryTag, photoportrait, photolandscape, GameBackground,
        tutorialcard;
    JsonView how_to_play, GDDlink, gameDescription, faq, description;
    std::vector<Botconfig> botConfig;
    Categorydetails CategoryDetails;
    int income = 0;
    bool is_active = false;
};

struct DatumBattle {
    std::string id, game_id, name, description, rules, icon, battle_type;
    std::string start_date_time, end_date_time, maximum_players, maximum_attempt;
    int joined_players = 0;
    int prize = 0;
    int no_of_winners = 0;
    int entryfee_deposit = 0;
    int entryfee_bouns = 0;
    std::vector<Prizes_Distribution> prizes_distribution;
    std::vector<JsonView> prize_money;
    bool is_contest = false;
    bool is_grand = false;
    bool is_ticket = false;
    bool is_active = false;
    bool is_special = false;
    Game game;
};

struct BattleList {
    std::string message;
    int status = 0;
    std::vector<DatumBattle> data;
};

}  // namespace KUVSDK
