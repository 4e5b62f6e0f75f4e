/*
 * Gives result codes a readable form for messages and logs. Codes known to the enum return their
 * enumerator's spelling, and other numbers fall through to their decimal text.
 */
#include "ludo/rest/api_types.h"

namespace qo::ludo::restapi {

std::string NameOf(RequestType type) {
    // There is no default case, so a compiler that checks switches over enums can point out an
    // enumerator added without a name here. The strings repeat the spelling by hand, and a renamed
    // enumerator needs its string changed as well.
    switch (type) {
        case RequestType::Unreadable: return "Unreadable";
        // Zero has a name too, so a reply without a code reads "None" and not "0".
        case RequestType::None: return "None";
        case RequestType::HttpError: return "HttpError";
        case RequestType::NetworkError: return "NetworkError";
        case RequestType::NullResponse: return "NullResponse";
        case RequestType::InvalidAuthToken: return "InvalidAuthToken";
        case RequestType::Success: return "Success";
        case RequestType::UserDoesNotExists: return "UserDoesNotExists";
        case RequestType::InvalidAccessToken: return "InvalidAccessToken";
        case RequestType::UserNameMandatory: return "UserNameMandatory";
        case RequestType::FBAccessTokenInvalid: return "FBAccessTokenInvalid";
        case RequestType::UserBanned: return "UserBanned";
        case RequestType::InvalidPassword: return "InvalidPassword";
        case RequestType::VerificationMailBeenSent: return "VerificationMailBeenSent";
        case RequestType::CannotSignUp: return "CannotSignUp";
        case RequestType::EmailInvalid: return "EmailInvalid";
        case RequestType::VerificationPending: return "VerificationPending";
        case RequestType::VerificationMailSent: return "VerificationMailSent";
        case RequestType::AlreadyJoinedEvent: return "AlreadyJoinedEvent";
        case RequestType::InvalidEvent: return "InvalidEvent";
        case RequestType::EventNotActive: return "EventNotActive";
        case RequestType::ForceLogin: return "ForceLogin";
        case RequestType::UpdateUserName: return "UpdateUserName";
        case RequestType::InvalidRoom: return "InvalidRoom";
        case RequestType::ForceLink: return "ForceLink";
        case RequestType::CoinClaimDailyLimitReached: return "CoinClaimDailyLimitReached";
        case RequestType::ClaimFailedRemainingTime: return "ClaimFailedRemainingTime";
        case RequestType::AlreadyInAnEvent: return "AlreadyInAnEvent";
        case RequestType::LinkUPIData: return "LinkUPIData";
        case RequestType::EmailNotLinked: return "EmailNotLinked";
    }
    // Reached for a number without an enumerator, which is a valid value because the enum is
    // stored as an int. For example, 219 lies between two known codes and gives "219".
    return std::to_string(static_cast<int>(type));
}

}  // namespace qo::ludo::restapi
