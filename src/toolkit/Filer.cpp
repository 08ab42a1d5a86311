#include "toolkit/Filer.h"

#include "toolkit/Colors.h"
#include "toolkit/FormReader.h"
#include "toolkit/Module.h"
#include "toolkit/Screen.h"

namespace {

struct TNamedNumber {
    std::string_view Name;
    std::int64_t Value;
};

constexpr TNamedNumber NamedNumbers[] = {
    {"clBlack", clBlack},
    {"clWhite", clWhite},
    {"clBtnFace", clBtnFace},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"crDefault", crDefault},
    {"crArrow", crArrow},
    {"crHandPoint", crHandPoint},
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
};

std::span<const std::uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

void TFiler::Binary(std::string_view name, TEvent<TStream&> read) {
    if (!Claim(name))
        return;
    TMemoryStream stream(value_.Kind == TFormValue::Resource ? ResourceBytes(value_.Text)
                                                             : BytesOf(TextOf(value_, TFormValue::Bytes)));
    read(stream);
}

bool TFiler::Claim(std::string_view name) {
    return path_ == name && !std::exchange(claimed_, true);
}

bool TFiler::Enter(std::string_view name) {
    if (!path_.starts_with(name) || !path_.substr(name.size()).starts_with('.'))
        return false;
    path_.remove_prefix(name.size() + 1);
    return true;
}

void TFiler::Refer(std::function<void(TComponent&)> assign) {
    reader_.Refer(component_, TextOf(value_, TFormValue::Word), std::move(assign));
}

const std::any& TFiler::Handler() const {
    return reader_.FindHandler(TextOf(value_, TFormValue::Word));
}

const std::string& TFiler::TextOf(const TFormValue& value, TFormValue::TKind kind) {
    if (value.Kind != kind)
        Reject(value);
    return value.Text;
}

const std::vector<TFormValue>& TFiler::ItemsOf(const TFormValue& value) {
    if (value.Kind != TFormValue::List)
        Reject(value);
    return value.Items;
}

std::int64_t TFiler::IntegerOf(const TFormValue& value) {
    const std::string_view word = TextOf(value, TFormValue::Word);
    for (const TNamedNumber& named : NamedNumbers)
        if (named.Name == word)
            return named.Value;
    const auto number =
        word.starts_with("0x") ? ParseInteger<std::int64_t>(word.substr(2), 16) : ParseInteger<std::int64_t>(word);
    if (!number)
        Reject(value);
    return *number;
}

int TFiler::OrdinalOf(const TFormValue& value, std::string_view names) {
    const std::string& word = TextOf(value, TFormValue::Word);
    for (int ordinal = 0;; ++ordinal) {
        const std::size_t space = names.find(' ');
        if (names.substr(0, space) == word)
            return ordinal;
        if (space == std::string_view::npos)
            Reject(value);
        names.remove_prefix(space + 1);
    }
}

void TFiler::Reject(const TFormValue& value) {
    throw EFormError("Invalid value \"" + value.Text + "\"");
}

void TFiler::Convert(const TFormValue& value, bool& result) {
    result = OrdinalOf(value, "False True") != 0;
}

void TFiler::Convert(const TFormValue& value, float& result) {
    const std::string& word = TextOf(value, TFormValue::Word);
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, result);
    if (error != std::errc{} || stop != end)
        Reject(value);
}

void TFiler::Convert(const TFormValue& value, std::string& result) {
    result = TextOf(value, TFormValue::Quoted);
}

void TFiler::Convert(const TFormValue& value, std::string_view& result) {
    result = TextOf(value, TFormValue::Quoted);
}

void TFiler::Convert(const TFormValue& value, TStringList& result) {
    result.clear();
    for (const TFormValue& item : ItemsOf(value))
        result.push_back(TextOf(item, TFormValue::Quoted));
}
