/*
 * Calculates with variables whose values are kept as text. Texts are parsed to doubles, the
 * arithmetic is done on those, and the result is written back in the variable's own kind. Negation
 * takes a separate path, since it has no operand and also serves truth values. Callers ask
 * CanCalculate first, because Calculate does not check that the operation suits the kind.
 */
#include "framework/variables/VarOperations.h"

#include <array>
#include <cmath>

#include "engine/core/NumberText.h"

namespace Velomark::VeloFramework {
namespace {

double Arithmetic(VarOperations operation, double x, double v) {
    switch (operation) {
        case VarOperations::Addition: return x + v;
        case VarOperations::Subtraction: return x - v;
        case VarOperations::Multiplication: return x * v;
        case VarOperations::Division: return x / v;
        // The result takes the sign of x: -7 and 3 give -1, not 2.
        case VarOperations::Modulus: return std::fmod(x, v);
        case VarOperations::Exponentiation: return std::pow(x, v);
        // The v-th root of x: 16 and 2 give 4.
        case VarOperations::Floor: return std::pow(x, 1 / v);
        default: return x;
    }
}

MaybeText TextInKind(double number, TypeData kind) {
    if (kind == TypeData::Float) return PersistentTypeData::PlainText(float(number));
    if (kind == TypeData::Double) return PersistentTypeData::PlainText(number);
    // Fractions are cut toward zero, so for an Int 7 / 2 gives 3 and -7 / 2 gives -3.
    const auto whole = PersistentTypeData::Convert(std::trunc(number), TypeData::Int);
    return whole ? MaybeText(PersistentTypeData::PlainText(*whole)) : std::nullopt;
}

MaybeText Negated(TypeData kind, std::string_view current) {
    if (kind == TypeData::Bool) {
        const auto truth = engine::ParseBool(current);
        return truth ? MaybeText(engine::BoolText(!*truth)) : std::nullopt;
    }
    const auto number = engine::ParseDouble(current);
    // For an Int, TextInKind serves only as a range check: the lowest 32-bit value, -2147483648,
    // has no positive counterpart that fits.
    if (!number || (kind == TypeData::Int && !TextInKind(-*number, kind))) return std::nullopt;
    return PersistentTypeData::PlainText(0 - *number);  // not -0
}

}  // namespace

std::string NameOf(VarOperations operation) {
    constexpr std::array kNames{"Reset",          "Assign",   "Negation", "Addition",       "Subtraction",
                                "Multiplication", "Division", "Modulus",  "Exponentiation", "Floor"};
    // Must come before the lookup, which would otherwise index outside the array. Names stand in
    // enum order from Reset, -1, so Addition, 2, is at index 3.
    if (operation < VarOperations::Reset || operation > VarOperations::Floor) return std::to_string(int(operation));
    return kNames[int(operation) - int(VarOperations::Reset)];
}

bool CanCalculate(VarOperations operation, TypeData kind) {
    if (kind == TypeData::Bool) return operation == VarOperations::Negation;
    // Relies on the enum's order: Reset and Assign lie below Negation.
    return operation >= VarOperations::Negation &&
           (kind == TypeData::Int || kind == TypeData::Float || kind == TypeData::Double);
}

MaybeText Calculate(VarOperations operation, TypeData kind, std::string_view current, std::string_view operand) {
    if (operation == VarOperations::Negation) return Negated(kind, current);
    const auto x = engine::ParseDouble(current), v = engine::ParseDouble(operand);
    return x && v ? TextInKind(Arithmetic(operation, *x, *v), kind) : std::nullopt;
}

}  // namespace Velomark::VeloFramework
