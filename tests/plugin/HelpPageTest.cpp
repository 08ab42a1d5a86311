// Syntax.html marks what can be checked: <code class="word">, class="example" with or without a data-value, and
// class="bad" with a data-error.

#include "plugin/PlugTest.h"
#include "plugin/PlugWords.h"

#include <cstring>
#include <fstream>
#include <regex>
#include <set>

using HelpPage = TPlugTest;

namespace {

// Text is the element's content, and Data the value of its data attribute, empty if it has none;
// both are unescaped.
struct TCode {
    std::string Text;
    std::string Data;
};

std::string Unescape(std::string text) {
    // The ampersand comes last, so that "&amp;lt;" ends as "&lt;" and is not unescaped twice.
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at)
            text.replace(at, std::strlen(entity), character);
    }
    return text;
}

std::vector<TCode> CodeOfClass(const std::string& name) {
    std::ifstream file(DistFile("Syntax.html"));
    const std::string page(std::istreambuf_iterator<char>(file), {});
    const std::string opening = "<code class=\"" + name + "\"";
    const std::regex element(opening + R"re((?:\s+data-\w+="([^"]*)")?>([^<]*)</code>)re");

    std::vector<TCode> found;
    for (std::size_t at = 0; (at = page.find(opening, at)) != std::string::npos; ++at) {
        std::cmatch match;
        // The match must begin right at the opening found. An element that breaks the expected
        // form is thus reported instead of being skipped in silence.
        if (std::regex_search(&page[at], match, element, std::regex_constants::match_continuous))
            found.push_back({Unescape(match[2]), Unescape(match[1])});
        else
            ADD_FAILURE() << "Malformed: " << page.substr(at, 80);
    }
    // Without this, an unreadable page would leave the callers' loops empty and their tests
    // passing.
    EXPECT_FALSE(found.empty());
    return found;
}

} // namespace

TEST_F(HelpPage, ExamplesCompileAndHaveTheValuesGiven) {
    for (const TCode& example : CodeOfClass("example")) {
        Plug().Compile(example.Text);
        EXPECT_EQ(ErrorLine(), "Compiled ok") << example.Text;
        if (!example.Data.empty()) {
            // The value comes from a separate evaluation, because the plugin's output is clamped
            // and rounded to an integer.
            EXPECT_NEAR(ValueOf(example.Text), std::stod(example.Data), 1e-6) << example.Text;
        }
    }
}

TEST_F(HelpPage, MistakesGiveTheMessagesQuoted) {
    for (const TCode& mistake : CodeOfClass("bad")) {
        Plug().Compile(mistake.Text);
        EXPECT_EQ(ErrorLine(), mistake.Data) << mistake.Text;
    }
}

TEST_F(HelpPage, ListsExactlyTheWordsThatCanBeTyped) {
    TExpressionParser parser;
    RegisterPlugFunctions(parser);
    // The three parameters are added by hand since RegisterPlugFunctions does not supply them;
    // names ending in @ are left out as not typeable. Comparing whole sets catches both
    // undocumented words and documented ones that do not exist.
    std::set<std::string> known = {"a", "b", "c"};
    for (const auto& word : parser.WordsList) {
        if (!word->Name.ends_with('@'))
            known.insert(word->Name);
    }
    std::set<std::string> listed;
    for (const TCode& word : CodeOfClass("word"))
        listed.insert(LowerCase(word.Text));
    EXPECT_EQ(listed, known);
}
