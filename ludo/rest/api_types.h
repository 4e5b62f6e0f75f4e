/*
 * Defines the numbers that the client and the Ludo backend exchange, together with codes the
 * client reports itself. Explicit values fix the numbering, so reordering the enumerators is
 * harmless but changing a value is not.
 */
#pragma once

#include <string>

namespace qo::ludo::restapi {

/// What a failure callback gets. The backend may send any other number.
enum class RequestType {
    // Reported by the client when a reply cannot be parsed or used.
    Unreadable = -1,
    // Also what an envelope without a responseCode amounts to, since that field starts at 0.
    None = 0,
    HttpError = 1,
    NetworkError = 2,
    NullResponse = 3,
    InvalidAuthToken = 4,
    Success = 200,
    UserDoesNotExists = 201,
    InvalidAccessToken = 202,
    UserNameMandatory = 203,
    FBAccessTokenInvalid = 213,
    UserBanned = 214,
    InvalidPassword = 215,
    VerificationMailBeenSent = 216,
    CannotSignUp = 217,
    EmailInvalid = 218,
    VerificationPending = 220,
    // The code that counts as success for a sign-up, where a login expects Success.
    VerificationMailSent = 221,
    AlreadyJoinedEvent = 223,
    InvalidEvent = 224,
    EventNotActive = 225,
    ForceLogin = 226,
    UpdateUserName = 227,
    InvalidRoom = 232,
    ForceLink = 234,
    CoinClaimDailyLimitReached = 241,
    ClaimFailedRemainingTime = 242,
    AlreadyInAnEvent = 254,
    LinkUPIData = 260,
    EmailNotLinked = 263,
};

/// Its name, or its number when it has none.
std::string NameOf(RequestType type);

enum class UpdateType { None = 0, ProfilePictute = 1, UPIData = 2, MatchData = 4, UsernameChange = 5 };
// Three states: an unset 0 differs from an explicit False, which is 1.
enum class ForceLogin { None = 0, False = 1, True = 2 };
enum class ForceLink { None = 0, False = 1, True = 2 };
enum class LinkType { None = 0, DeviceData = 1, ServerData = 2 };
// Has no enumerator for 0, the value an objective's type starts with.
enum class EventObjectiveType { MatchWins = 1, TokenKills = 2, MatchesPlayed = 3 };
enum class RewardType { None = 0, Coins = 1, Crystals = 2, PhysicalReward = 3, CashReward = 4 };
enum class LeaderBoardType { None = 0, Normal = 1, Event = 2 };
enum class DeviceType { None = 0, Android = 1, iOS = 2 };
// Hard is -1, so comparing the numbers does not order the bots by difficulty.
enum class BotType { Easy = 0, Medium = 1, Hard = -1 };

}  // namespace qo::ludo::restapi

namespace qo::ludo::utilityScripts {

enum class LoginType { Email = 1, Guest = 3 };

}  // namespace qo::ludo::utilityScripts
