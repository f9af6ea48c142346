/*
 * Makes readable names from type information with the demangler of the C++ ABI library.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the text is released with free. Null means that it
    // failed, and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    // Arguments go first, as they may hold "::" themselves: a::B<c::D> becomes a::B, then B.
    name = name.substr(0, name.find('<'));
    const size_t scopeEnd = name.rfind("::");
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace engine
