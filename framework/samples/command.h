#pragma once

namespace VTools {

/// An action as an object.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() {}
};

}  // namespace VTools
