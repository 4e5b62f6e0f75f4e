#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace host {

enum ExitStatus { kFinished = 0, kFailed = 1, kNotStarted = 2 };

/// All of movra-host. What scripts print goes to `output`; the log, the module's calls and errors to
/// `report`.
ExitStatus RunProgram(std::vector<std::string> arguments, std::ostream& output, std::ostream& report);

}  // namespace host
