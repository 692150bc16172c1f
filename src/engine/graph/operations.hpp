#pragma once

#include <cmath>

namespace Morvaine::inline Engine {

/// How tasks compare two numbers, as graphs store it.
enum class CompareMethod { EqualTo, GreaterThan, LessThan, GreaterOrEqualTo, LessOrEqualTo };
/// What a task does to a number with another.
enum class OperationMethod { Set, Add, Subtract, Multiply, Divide };
/// How a task sets a flag.
enum class BooleanSetMode { False, True, Toggle };

/// Floats are equal within the tolerance, ints exactly; a value outside the list compares true.
template <class T>
bool Compare(T a, CompareMethod method, T b, T tolerance = T{}) {
    switch (method) {
        case CompareMethod::EqualTo: return std::is_floating_point_v<T> ? std::abs(a - b) <= tolerance : a == b;
        case CompareMethod::GreaterThan: return a > b;
        case CompareMethod::LessThan: return a < b;
        case CompareMethod::GreaterOrEqualTo: return a >= b;
        case CompareMethod::LessOrEqualTo: return a <= b;
    }
    return true;
}

/// A value outside the list gives a.
template <class T>
T Operate(T a, OperationMethod method, T b) {
    switch (method) {
        case OperationMethod::Set: return b;
        case OperationMethod::Add: return a + b;
        case OperationMethod::Subtract: return a - b;
        case OperationMethod::Multiply: return a * b;
        case OperationMethod::Divide: return a / b;
    }
    return a;
}

inline bool SetBoolean(bool present, BooleanSetMode mode) {
    return mode == BooleanSetMode::True || (mode == BooleanSetMode::Toggle && !present);
}

}  // namespace Morvaine::inline Engine
