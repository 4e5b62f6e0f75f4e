#pragma once

#include <stdexcept>

namespace host {

/// Why no game could be started, in one line that says what to do about it.
class StartError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Why a script command failed.
class ScriptError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace host
