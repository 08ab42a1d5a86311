// Times our parser against muParser, and ends with the ratios of their processor times.

#include "expr/ParseExpr.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct TFormula {
    const char* Text;
    const char* TheirText = Text; ///< Where muParser's language differs.
};

constexpr TFormula Formulas[] = {
    {"a+b+c"},
    {"a*b"},
    {"1-a"},
    {"(a+b+c)/3"},
    {"a*(1-c)+b*c"},
    {"a^2"},
    {"a^(1+b*3)"},
    {"sqrt(a*a+b*b)"},
    {"abs(a-b)*c"},
    {"min(max(a,b),c)"},
    {"0.5+0.5*sin(a*2*pi)", "0.5+0.5*sin(a*2*_pi)"},
    {"a+sin(b*20)*cos(c*3)*0.25"},
    {"1-exp(-a*5)"},
    {"ln(1+a*9)/ln(10)"},
    {"tanh((a-0.5)*b*8)/2+0.5"},
    {"round(a*12)/12", "rint(a*12)/12"},
    {"if(a>0.5,b,c)", "a>0.5?b:c"},
    {"if((a>=b) and (b<=c),a,1-a)", "(a>=b)&&(b<=c)?a:1-a"},
};

constexpr int ShortSum = 1'000;
// Ten times the terms should take about ten times as long if compiling is linear; quadratic work
// would take about a hundred.
constexpr int LongSum = 10 * ShortSum;

// A base of both engines, so the knobs exist before the parser that gets their addresses. An
// engine must therefore not be copied or moved once made: its parser would go on reading the knobs
// of the old object.
struct TKnobs {
    double A = 0;
    double B = 0.3;
    double C = 0.8;

    /// Knob A sweeps its range, as it would under automation.
    void Turn(unsigned step) { A = step % 1024 / 1024.0; }
};

struct TOurs : TKnobs {
    static constexpr const char* Name = "ours";
    // A pointer to member, by which Register picks the text in this engine's own language.
    static constexpr auto Dialect = &TFormula::Text;
    TExpressionParser Parser;

    // The variables are bound by address, so Turn changes what the next Evaluate sees without
    // compiling again.
    TOurs() {
        Parser.Optimize = false;
        Parser.DefineVariable("a", &A);
        Parser.DefineVariable("b", &B);
        Parser.DefineVariable("c", &C);
    }

    void SetText(const std::string& text) {
        // TimeCompilation sets the same text on one parser again and again, so the expression
        // before must go first.
        Parser.Clear();
        Parser.AddExpression(text);
    }

    double Evaluate() { return Parser.Evaluate(); }
};

struct TTheirs : TKnobs {
    static constexpr const char* Name = "muParser";
    static constexpr auto Dialect = &TFormula::TheirText;
    mu::Parser Parser;

    TTheirs() {
        Parser.DefineVar("a", &A);
        Parser.DefineVar("b", &B);
        Parser.DefineVar("c", &C);
    }

    // Setting a text, even the same one, drops muParser's compiled form, so each round of
    // TimeCompilation really compiles.
    void SetText(const std::string& text) { Parser.SetExpr(text); }
    double Evaluate() { return Parser.Eval(); }
};

template <class Engine>
void TimeEvaluation(benchmark::State& state, const std::string& text) {
    Engine engine;
    engine.SetText(text);
    // The first evaluation makes muParser compile, which must happen before the timed loop starts.
    engine.Evaluate();
    unsigned step = 0;
    for (auto _ : state) {
        // A new input each round keeps the work from being constant. The counter may overflow
        // without a jump in the sweep, because 1024 divides its range evenly.
        engine.Turn(++step);
        benchmark::DoNotOptimize(engine.Evaluate());
    }
}

/// muParser compiles only when first asked for a value, so both are asked for one.
template <class Engine>
void TimeCompilation(benchmark::State& state, const std::string& text) {
    // One engine serves all rounds, so the cost of making a parser is left out.
    Engine engine;
    for (auto _ : state) {
        engine.SetText(text);
        benchmark::DoNotOptimize(engine.Evaluate());
    }
}

// The name is also the key by which PrintTable finds the time, so both must build it here. It
// holds our spelling for both engines, as in "evaluate muParser a^2", and Text must be unique
// among the formulas.
template <class Engine>
std::string NameOf(const std::string& task, const TFormula& formula) {
    return task + " " + Engine::Name + " " + formula.Text;
}

std::string NameOfSum(int terms) {
    return "compile a sum of " + std::to_string(terms);
}

template <class Engine>
void Register(const TFormula& formula) {
    // The benchmark keeps its own copy of the text, which outlives this function.
    const std::string text = formula.*Engine::Dialect;
    benchmark::RegisterBenchmark(NameOf<Engine>("evaluate", formula).c_str(), TimeEvaluation<Engine>, text);
    benchmark::RegisterBenchmark(NameOf<Engine>("compile", formula).c_str(), TimeCompilation<Engine>, text);
}

void RegisterSum(int terms) {
    // The leading "a" counts as the first term, so three terms give "a+b*2+b*2".
    std::string text = "a";
    for (int term = 1; term < terms; ++term)
        text += "+b*2";
    benchmark::RegisterBenchmark(NameOfSum(terms).c_str(), TimeCompilation<TOurs>, text);
}

/// Comparing times means nothing unless both compute the same.
bool EnginesAgree(const TFormula& formula) {
    TOurs ours;
    TTheirs theirs;
    ours.SetText(formula.Text);
    theirs.SetText(formula.TheirText);
    // These steps set A to about 0.098, 0.488 and 0.879. They lie on both sides of 0.5 and of B,
    // so both branches of each "if" formula get compared.
    return std::ranges::all_of(std::array{100U, 500U, 900U}, [&](unsigned step) {
        ours.Turn(step);
        theirs.Turn(step);
        // A not-a-number from either engine makes the comparison false and so counts as a
        // disagreement.
        return std::abs(ours.Evaluate() - theirs.Evaluate()) < 1e-9;
    });
}

/// Keeps each benchmark's best repetition, the one that the rest of the machine disturbed least.
class TRatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        // Goes to the error stream, which leaves standard output to the tables.
        PrintBasicContext(&GetErrorStream(), context);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield aggregates such as the mean and the median, which must not
            // compete for the best time.
            if (run.run_type == Run::RT_Iteration) {
                const std::string& name = run.run_name.function_name;
                // On the first run TimeOf gives not-a-number, which fmin ignores in favour of the
                // other value. The right side is evaluated before the left, so the entry that
                // operator[] inserts as 0 is not there yet when TimeOf looks; otherwise 0 would
                // win for good.
                nanoseconds_[name] = std::fmin(TimeOf(name), run.GetAdjustedCPUTime());
            }
        }
    }

    // The library calls this once all runs are reported. Both tables are printed first and their
    // means kept for the closing lines. A sum that was filtered out shows as "nan".
    void Finalize() override {
        const double evaluation = PrintTable("evaluate");
        const double compilation = PrintTable("compile");
        std::printf("\nCompiling ten times the terms takes %.1f times as long (at most 20)\n",
                    TimeOf(NameOfSum(LongSum)) / TimeOf(NameOfSum(ShortSum)));
        std::printf("Geometric mean of our time over muParser's, compiling:  %.2f (below 1)\n", compilation);
        std::printf("Geometric mean of our time over muParser's, evaluating: %.2f (at most 1)\n", evaluation);
    }

private:
    /// Not-a-number for a benchmark that has not run.
    double TimeOf(const std::string& name) const { return nanoseconds_.contains(name) ? nanoseconds_.at(name) : NAN; }

    /// Returns the geometric mean of the ratios.
    double PrintTable(const char* task) const {
        std::printf("\n%-32s %12s %12s %7s\n", task, "ours, ns", "muParser, ns", "ratio");
        double logSum = 0;
        for (const TFormula& formula : Formulas) {
            const double ours = TimeOf(NameOf<TOurs>(task, formula));
            const double theirs = TimeOf(NameOf<TTheirs>(task, formula));
            std::printf("%-32s %12.1f %12.1f %7.2f\n", formula.Text, ours, theirs, ours / theirs);
            // Logarithms let a ratio of 2 and one of 0.5 cancel out to a mean of 1. A single
            // missing benchmark makes the whole mean not-a-number.
            logSum += std::log(ours / theirs);
        }
        return std::exp(logSum / std::size(Formulas));
    }

    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char** argv) {
    // Short repetitions in random order spread a busy machine's noise evenly. The command line can override these.
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.01",
                              "--benchmark_enable_random_interleaving=true"};
    // The program's name stays first, since option parsing starts after it.
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    // The user's options come last because the later of two equal flags wins.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    // Every formula is checked before anything is timed, so a disagreement ends the program with
    // code 1 and no figures.
    for (const TFormula& formula : Formulas) {
        if (!EnginesAgree(formula)) {
            std::fprintf(stderr, "The two parsers disagree about %s\n", formula.Text);
            return 1;
        }
        Register<TOurs>(formula);
        Register<TTheirs>(formula);
    }
    RegisterSum(ShortSum);
    RegisterSum(LongSum);

    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
