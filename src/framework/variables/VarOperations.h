#pragma once

#include "framework/variables/PersistentTypeData.h"

namespace Velomark::VeloFramework {

/// What a remote operation does to a variable. `Floor` takes a root.
enum class VarOperations {
    Reset = -1,
    Assign,
    Negation,
    Addition,
    Subtraction,
    Multiplication,
    Division,
    Modulus,
    Exponentiation,
    Floor
};

enum class ConstIntOperations {
    Assign = 0,
    Addition = 2,
    Subtraction,
    Multiplication,
    Division,
    Modulus,
    Exponentiation,
    Floor
};

/// The number of an operation that has no name.
std::string NameOf(VarOperations operation);

/// Whether the operation is a negation or arithmetic that variables of this kind can take.
bool CanCalculate(VarOperations operation, TypeData kind);

/// The variable's new text. None when a text is not the number or truth value needed, or an `Int` cannot hold the
/// result.
MaybeText Calculate(VarOperations operation, TypeData kind, std::string_view current, std::string_view operand);

}  // namespace Velomark::VeloFramework
