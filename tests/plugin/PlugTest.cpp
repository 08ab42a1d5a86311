/*
 * Sets up the plugin with one instance for each test and takes it down again, collecting the
 * exceptions reported to the application in between. Its helpers enter a formula as a user would,
 * or evaluate one with a parser of their own.
 */
#include "plugin/PlugTest.h"

#include "plugin/Lifetime.h"
#include "plugin/PlugWords.h"

namespace {

void AddReport(void* reports, TObject*, const std::exception& error) {
    static_cast<std::vector<std::string>*>(reports)->emplace_back(error.what());
}

} // namespace

TPlugTest::TPlugTest(const std::string& folder) {
    StartUp();
    InitPluginPath(folder + "VelkinPlug.dll");
    RandSeed = 0;
    SongTimeScale = 0;
    // Installed before the instance is created, so that errors in its construction are collected
    // too.
    Application().OnException = {AddReport, &Reports};
    Instance.emplace(Host, CreatePlugInstance);
}

TPlugTest::~TPlugTest() {
    // The callback may refer to locals of the finished test, and destroying the instance can call
    // the host.
    InsideCall = nullptr;
    Instance.reset();
    ShutDown();
    // A test that expects reports has to take them out itself.
    EXPECT_EQ(Reports, std::vector<std::string>{});
}

void TPlugTest::Enter(const std::string& formula) const {
    Editor().FormulaEdit->SetText(formula);
    Editor().CompileBtn->Click();
}

double TPlugTest::ValueOf(std::string_view formula) const {
    const TFPUExceptionMask mask;
    TExpressionParser parser;
    // Evaluates the expression as written, without the optimizer's changes.
    parser.Optimize = false;
    parser.AllowEmptyBrackets = true;
    parser.Context = static_cast<TNativeVelkinPlug*>(&Plug());
    RegisterPlugFunctions(parser);
    parser.AddExpression(formula);
    return parser.Evaluate();
}
