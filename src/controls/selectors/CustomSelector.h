#pragma once

#include "controls/base/QuickGraphicControl.h"

#include <atomic>
#include <limits>

/// As a `DefaultValue`: there is none.
inline constexpr int NoDefaultValue = std::numeric_limits<int>::max();

/// An integer within a range, as knobs, cell selectors and buttons hold it.
/// A value set from code or read from a form never fires `OnChange`; the user does, and calls that ask for it.
class TCustomSelector : public TQuickGraphicControl {
public:
    TNotifyEvent OnChange;
    TNotifyEvent OnRelease; ///< An interaction has ended.

    /// A new range leaves the value as it is.
    int Min() const { return min_; }
    void SetMin(int min) { min_ = min; }
    int Max() const { return max_; }
    void SetMax(int max) { max_ = max; }

    int Value() const { return value_; }
    void SetValue(int value) { SetValueEx(value, false); }
    /// Clamps the value to the range and shows it. If that is a change, `notify` fires `OnChange`.
    virtual void SetValueEx(int value, bool notify) = 0;

    int DefaultValue() const { return defaultValue_; }
    virtual void SetDefaultValue(int value) { defaultValue_ = value; }
    /// Sets the default with notification, then fires `OnRelease`. It takes `NoDefaultValue` for a number.
    virtual void ResetToDefault();

    /// [any thread] Maps 0..65536 onto the range. A larger fraction gives `Max`, a negative one less than `Min`.
    int FractionToValue(int fraction) const;

protected:
    /// Neither clamps, paints nor notifies.
    void StoreValue(int value) { value_ = value; }
    /// Clamps and stores. True if the value has changed.
    bool StoreClampedValue(int value);

    /// The nearest `int` to the result of arithmetic on a range, which may take 33 bits and more.
    static int ClampToInt(std::int64_t value);

    /// Publishes `Value`, `DefaultValue` and `OnChange`.
    void DefineValueProperties(TFiler& filer);

private:
    std::atomic<int> min_ = 0;
    std::atomic<int> max_ = 0;
    int value_ = 0;
    int defaultValue_ = NoDefaultValue;
};
