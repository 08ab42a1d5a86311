#pragma once

// Makes a word's routine of a lambda without captures that takes the arguments as doubles and returns the value:
//
//     constexpr auto Mean = [](double a, double b) { return (a + b) / 2; };
//     parser.AddFunction("mean", RoutineOf(Mean), ArgCountOf(Mean));

#include "expr/ExprRec.h"

#include <type_traits>
#include <utility>

template <class Formula, class... Args>
constexpr int ArgCountOf(Formula formula, Args... args) {
    static_assert(sizeof...(args) <= MaxArgs);
    if constexpr (std::is_invocable_v<Formula, Args...>)
        return sizeof...(args);
    else
        return ArgCountOf(formula, args..., 0.0);
}

template <class Formula, int... Index>
constexpr TExprFunc RoutineOf(Formula, std::integer_sequence<int, Index...>) {
    return [](TExprRec& rec) { rec.Result = static_cast<double>(Formula{}(*rec.Args[Index]...)); };
}

template <class Formula>
constexpr TExprFunc RoutineOf(Formula formula) {
    return RoutineOf(formula, std::make_integer_sequence<int, ArgCountOf(Formula{})>{});
}
