#pragma once

#include "expr/ParseExpr.h"
#include "expr/Routines.h"
#include "support/SysTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

/// A parser with the variables a = 2, b = 3, c = 5, nan and inf, and the word seven, which takes no arguments.
struct TTestParser : TExpressionParser {
    explicit TTestParser(bool optimize = false) {
        ClearFPUExceptions();
        Optimize = optimize;
        DefineVariable("A", &A);
        DefineVariable("B", &B);
        DefineVariable("C", &C);
        DefineVariable("nan", &NotANumber);
        DefineVariable("inf", &Infinity);
        AddFunction("Seven", RoutineOf([] { return 7; }), 0);
    }

    double ValueOf(std::string_view formula) {
        AddExpression(formula);
        return Evaluate();
    }

    /// The message of the syntax error that compiling gives.
    std::string ErrorOf(std::string_view formula) {
        try {
            AddExpression(formula);
        } catch (const EParserException& error) {
            return error.what();
        }
        return "no error";
    }

    double A = 2;
    double B = 3;
    double C = 5;
};

struct TValueCase {
    std::string_view Formula;
    double Value;
};

/// Each formula must have its value, within the relative tolerance, both folded and not.
inline void ExpectValues(std::initializer_list<TValueCase> cases, double tolerance = 0) {
    for (const bool optimize : {false, true}) {
        for (const auto& [formula, expected] : cases) {
            SCOPED_TRACE(std::string(formula) + (optimize ? " (optimised)" : ""));
            double value = 0;
            EXPECT_NO_THROW(value = TTestParser(optimize).ValueOf(formula));
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(value)) << value;
            else if (tolerance == 0 || std::isinf(expected))
                EXPECT_EQ(value, expected);
            else
                EXPECT_NEAR(value, expected, std::abs(expected) * tolerance);
        }
    }
}
