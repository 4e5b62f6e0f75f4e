#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a class without its namespaces or template arguments.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace engine
