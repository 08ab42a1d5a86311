#pragma once

#include "controls/buttons/QuickBtn.h"

class TNumBar;

/// The base of the triangle on a bar's arrow button.
inline constexpr int BarArrowSize = 7;

/// An arrow button of a number bar, which owns and shows it. It repeats while it is held.
/// Its `ILIndex` is the `TTriangleDirection` of its arrow.
class TNumBarButton : public TQuickBtn {
public:
    explicit TNumBarButton(TNumBar& bar);
    ~TNumBarButton() override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint at) override;

private:
    void BeginDrag(TMouseButton button, TShiftState shift, TPoint at);
    void ArrowRepeat(TObject* sender);

    TNumBar& bar_;
    /// The presses whose release the arrow reports: the left one, and a drag that the bar refused.
    TSet<TMouseButton> presses_;
};
