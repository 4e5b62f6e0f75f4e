#pragma once

#include <string>

/// What the operator sets for Ludo, through the options that the host gives the module.
namespace qo::ludo::Deployment {

/// Ends in a slash.
std::string BackendUrl();
std::string ApplicationKey();
std::string voiceServiceBaseUrl();
std::string FeedbackMailAddress();

}  // namespace qo::ludo::Deployment
