#pragma once

#include <string>
#include <typeindex>

namespace qo::ludo {

/// Describes a button that a scene inspector may offer for a function. Nothing reads it at run time.
struct SimpleButtonAttribute {
    std::type_index classType;
    std::string buttonName;
    std::string functionName;
};

}  // namespace qo::ludo
