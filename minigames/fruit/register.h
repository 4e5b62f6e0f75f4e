#pragma once

namespace fruit {

/// Makes fruit slicing's scenes known.
void Register();

}  // namespace fruit
