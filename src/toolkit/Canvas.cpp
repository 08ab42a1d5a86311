#include "toolkit/Canvas.h"

#include "runtime/Exceptions.h"
#include "toolkit/DeviceContext.h"

namespace {

// The stock pen and brush take their colour from the device context, so a canvas makes no GDI objects but its font.

/// Gives a device context one setting for a scope, through a GDI function that returns the former value.
template <auto Set>
class TSetting {
public:
    template <class Value>
    TSetting(HDC dc, Value value) : dc_(dc), previous_(Set(dc, value)) {}
    TSetting(const TSetting&) = delete;
    TSetting& operator=(const TSetting&) = delete;
    ~TSetting() { Set(dc_, previous_); }

private:
    HDC dc_;
    decltype(Set(nullptr, 0)) previous_;
};

class TTextStyle {
public:
    TTextStyle(HDC dc, const TFont& font, const TBrush& brush)
        : font_(dc, font.Handle()), color_(dc, ColorToRGB(font.Color)), background_(dc, ColorToRGB(brush.Color)),
          mode_(dc, brush.Style == bsClear ? TRANSPARENT : OPAQUE) {}

private:
    TSelectedObject font_;
    TSetting<SetTextColor> color_;
    TSetting<SetBkColor> background_;
    TSetting<SetBkMode> mode_;
};

void ApplyBrush(decltype(&::FillRect) draw, HDC dc, const TRect& rect, TColor color) {
    const TSetting<SetDCBrushColor> brushColor(dc, ColorToRGB(color));
    const RECT area = ToWin32(rect);
    draw(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

int LengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

TRect LayOutText(HDC dc, const TRect& rect, std::string_view text, UINT flags) {
    RECT area = ToWin32(rect);
    // Only the terminated form gives an empty text the height of a line.
    if (text.empty())
        DrawTextA(dc, "", -1, &area, flags);
    else
        DrawTextA(dc, text.data(), LengthOf(text), &area, flags);
    return FromWin32(area);
}

/// Asks a question about a font on `dc`, or on the screen if that is null.
template <class Question>
auto Measure(HDC dc, const TFont& font, Question question) {
    if (dc)
        return question(TSelectedObject(dc, font.Handle()));
    const TWindowDC screen;
    return question(TSelectedObject(screen, font.Handle()));
}

} // namespace

HDC TCanvas::Handle() {
    OnChanging(this);
    HDC dc = dc_ ? dc_ : DefaultHandle();
    if (!dc)
        throw EInvalidOperation("Canvas does not allow drawing");
    return dc;
}

TRect TCanvas::ClipRect() {
    return ClipBox(Handle());
}

void TCanvas::FillRect(const TRect& rect) {
    ApplyBrush(::FillRect, Handle(), rect, Brush.Color);
}

void TCanvas::FrameRect(const TRect& rect) {
    ApplyBrush(::FrameRect, Handle(), rect, Brush.Color);
}

void TCanvas::LineTo(TPoint point) {
    const TSelectedObject dc(Handle(), GetStockObject(DC_PEN));
    const TSetting<SetDCPenColor> penColor(dc, ColorToRGB(Pen.Color));
    const POINT ends[] = {ToWin32(penPosition_), ToWin32(point)};
    Polyline(dc, ends, 2);
    penPosition_ = point;
}

void TCanvas::SetPixel(TPoint point, TColor color) {
    SetPixelV(Handle(), point.X, point.Y, ColorToRGB(color));
}

void TCanvas::TextOut(TPoint at, std::string_view text) {
    HDC dc = Handle();
    const TTextStyle style(dc, Font, Brush);
    ::TextOutA(dc, at.X, at.Y, text.data(), LengthOf(text));
}

void TCanvas::TextRect(const TRect& rect, std::string_view text, UINT flags) {
    HDC dc = Handle();
    const TTextStyle style(dc, Font, Brush);
    LayOutText(dc, rect, text, flags);
}

TRect TCanvas::MeasureText(const TRect& rect, std::string_view text, UINT flags) const {
    return Measure(dc_, Font, [&](HDC dc) { return LayOutText(dc, rect, text, flags | DT_CALCRECT); });
}

TPoint TCanvas::TextExtent(std::string_view text) const {
    return Measure(dc_, Font, [&](HDC dc) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text.data(), LengthOf(text), &size);
        return TPoint{size.cx, size.cy};
    });
}
