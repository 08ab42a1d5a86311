/*
 * Converts the number texts of a formula, decimal or hexadecimal, and throws `EConvertError` for
 * text that is no number. Decimals too small for a double become 0, while those too large are
 * refused.
 */
#include "expr/Literals.h"

#include "runtime/ByteStrings.h"
#include "runtime/Exceptions.h"
#include "support/SysTools.h"

#include <algorithm>
#include <charconv>

namespace {

std::string_view WithoutSign(std::string_view text) {
    return text.substr(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
}

/// Tells which end of a double's range a number lies beyond.
bool IsTiny(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find('e'));
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    // Positive if a nonzero digit stands before the point. "01e-400" has 2 - 1 = 1, and the
    // exponent makes it -399, so it is tiny; "01e400" gives 401 and is not.
    const auto magnitude = point - static_cast<std::int64_t>(mantissa.find_first_not_of("0."));
    if (mantissa.size() == number.size())
        return magnitude < 0;

    const std::string_view exponent = number.substr(mantissa.size() + 1);
    const std::int64_t shift = ParseInteger<std::int32_t>(WithoutSign(exponent)).value_or(INT32_MAX);
    return magnitude + (exponent.starts_with('-') ? -shift : shift) < 0;
}

} // namespace

double TextToReal(std::string_view text) {
    // The leading zero completes ".5" and empty text, and makes words such as "nan" fail, since
    // the conversion then stops after the zero.
    std::string number = "0";
    number += LowerCase(WithoutSign(text));
    if (number.ends_with('e') || number.ends_with("e+") || number.ends_with("e-"))
        number += '0';

    // The conversion may multiply by a power of ten, which in the x87's own precision would round twice.
    const TFPUExceptionMask mask;
    SetFPUControlWord(DoubleControlWord);
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // For a tiny number `from_chars` reports an error and leaves `value` at 0, which is the
    // result.
    if (stop != end || (error != std::errc{} && !IsTiny(number)))
        throw EConvertError(Quote + std::string(text) + "' is not a valid floating point value");
    return text.starts_with('-') ? -value : value;
}

std::int32_t HexToInt(std::string_view digits) {
    // Read as unsigned, so that all 32 bits can be given: ffffffff becomes -1.
    const auto bits = ParseInteger<std::uint32_t>(digits, 16);
    if (!bits)
        throw EConvertError("'$" + std::string(digits) + "' is not a valid integer value");
    return static_cast<std::int32_t>(*bits);
}
