#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as it is written in the source, with its namespaces.
std::string QualifiedTypeName(const std::type_info& type);

/// A class's own name, without namespaces or template arguments.
std::string TypeName(const std::type_info& type);

}  // namespace engine
