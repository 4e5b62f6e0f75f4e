#pragma once

#include <stdexcept>

namespace wire {

/// Bytes or values from outside do not have the shape that they must.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wire
