#pragma once

#include "expr/ExprChain.h"
#include "expr/ParseClass.h"

#include <string>
#include <string_view>
#include <vector>

/// Compiles formulas and evaluates the current one.
///
/// It takes no lock, and even `Evaluate` writes: one thread at a time. Compiling and evaluating both compute in the
/// calling thread's floating-point environment, whose exceptions must be masked (`ClearFPUExceptions`).
class TExpressionParser {
public:
    TExpressionParser();
    TExpressionParser(const TExpressionParser&) = delete;
    TExpressionParser& operator=(const TExpressionParser&) = delete;
    virtual ~TExpressionParser() = default;

    /// Begins a hexadecimal literal.
    char HexChar = '$';
    /// Read only by `AddBuiltinWords`: changing it later has no effect.
    char ArgSeparator = ',';
    /// Whether a compile works out at once all that has no variable in it. That freezes clocks and random numbers.
    bool Optimize = true;
    /// Whether every "()" is removed from a text first, so that rand() means rand.
    bool AllowEmptyBrackets = false;
    /// Handed to every routine in its record.
    void* Context = nullptr;

    TExpressList WordsList{30};
    /// The words that compiles have made. They stay until the parser dies.
    TOCollection<TExprWord> ConstantsList{10};

    /// A name that is taken, in any letter case, keeps its meaning.
    /// Throws `EParserException` for more than `MaxArgs` arguments.
    void AddFunction(std::string_view name, TExprFunc routine, int nArgs);
    /// Every evaluation reads the double anew, so it must outlive the parser. A name that is taken keeps its meaning.
    void DefineVariable(std::string_view name, const double* valuePtr);

    /// Makes a text the current expression and returns its index. It is compiled unless it is stored already, in any
    /// letter case. An empty text gives -1 and leaves the current chain in force.
    ///
    /// A syntax error throws `EParserException`, any other fault some other exception; nothing is stored then.
    int AddExpression(std::string_view text);
    /// Forgets every expression.
    void Clear();

    /// The value of the current chain, or `NoValue` if there is none. Allocates nothing unless it throws, as it does
    /// for an integer division by zero or a string used as a number.
    double Evaluate() { return EvaluateChain(currentRec_, Context); }

    /// The text as it was first given, less any empty brackets that were removed. Throws `EListError`.
    const std::string& ExpressionText(int index) const;
    int ExpressionCount() const { return static_cast<int>(expressions_.size()); }
    /// -1 if there is no current expression.
    int CurrentIndex() const { return currentIndex_; }
    /// The first record of the current chain, or null.
    const TExprRec* CurrentRec() const { return currentRec_; }

protected:
    /// A constructor cannot call an override. A subclass with a language of its own therefore starts from an empty
    /// dictionary and calls `AddBuiltinWords` itself.
    struct TWithoutWords {};
    explicit TExpressionParser(TWithoutWords) {}

    virtual void AddBuiltinWords();

private:
    struct TExpression {
        std::string Text;
        TExprChain Chain;
    };

    int FindExpression(std::string_view text) const;
    int CompileExpression(std::string text);

    std::vector<TExpression> expressions_;
    TExprRec* currentRec_ = nullptr;
    int currentIndex_ = -1;
};
