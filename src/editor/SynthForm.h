#pragma once

#include "controls/CommonQuickControls.h"
#include "controls/CommonQuickControls2.h"
#include "controls/MyTransBtn.h"
#include "controls/QuickRichEdit.h"
#include "controls/WAVScope.h"
#include "controls/WPControl.h"
#include "editor/OutputGraph.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"

#include <array>
#include <atomic>
#include <climits>

class TTestPlug;

// Posted to the form's window, without parameters.
inline constexpr UINT WM_REFRESHMETERS = WM_USER + 333;
inline constexpr UINT WM_EXECERROR = WM_USER + 334;

/// The editor of one plug-in instance, read from SynthEditorForm.form. The form itself is never shown: it is the home
/// of `SynthPanel`, which the host borrows, and the window that the processing thread posts to.
///
/// Any call to the plug-in may reach the host, which may destroy the plug-in and with it this form.
class TSynthEditorForm final : public TForm {
public:
    static constexpr int PanelHeight = 161;

    TWPControl* SynthPanel = nullptr;
    TWAVVolumeter* OutputMeter = nullptr;
    TLineWheel* Wheel_a = nullptr;
    TLineWheel* Wheel_b = nullptr;
    TLineWheel* Wheel_c = nullptr;
    TQuickBtn* CompileBtn = nullptr;
    TEdit* FormulaEdit = nullptr;
    TQuickRichEdit* InfoEdit = nullptr;
    TQuickLabel* ErrorLabel = nullptr;
    TQuickBtn* HelpBtn = nullptr;
    TSelector* PageSelect = nullptr;
    TQuickPaintBox* MeterVisual = nullptr;

    TTestPlug& PlugObj;
    std::array<TCustomSelector*, 3> Wheels{}; ///< By parameter.

    /// A file that is missing beside the library is reported to the user, and the editor does without it.
    explicit TSynthEditorForm(TTestPlug& plug);
    ~TSynthEditorForm() override;

    /// Puts the panel into a window of the host, or with null takes it back. Returns the panel's window.
    HWND MovePanelTo(HWND hostWindow);

    /// The information page, in Rich Text Format.
    std::string Notes() const;
    /// Throws `EStreamError` if the text cannot be understood.
    void SetNotes(std::string_view notes) const;

    // These two write the error line.
    void ShowSuccess(std::string_view text) const;
    void ShowError(std::string_view text) const;

    /// Gives the formula field the keyboard, if the user can see it.
    void FocusFormula();
    /// Fires no `OnChange`, and supersedes a posted move.
    void MoveWheel(int index, int value);
    void ResetMeter();

    // [any thread] These leave their news for the window thread. They neither wait nor allocate.

    /// Feeds the graph with an output from 0 to 1, and the meter with the same as a parameter value.
    void PostOutput(float level, int value) noexcept;
    void PostWheelMove(int index, int value) noexcept;
    void PostExecError() noexcept;
    /// Withdraws a posted error that has not been shown yet.
    void CancelExecError() noexcept { execErrorPending_ = false; }

    // For the knobs' menu, which reaches the plug-in through these.
    void BuildParamMenu(TMenuItem& items, int paramIndex, int keepCount, TNotifyEvent onClick);
    void ParamMenuChosen(int paramIndex, int entry);

protected:
    void WindowCreated() override;
    void WindowDestroying() override;
    void WndProc(TMessage& message) override;

private:
    static constexpr int NoMove = INT_MIN;

    void ReadForm();
    void ShowStatus(std::string_view text, TColor color) const;
    void ShowPage(int page) const;
    void RequestRefresh() noexcept;
    bool Post(UINT message) const noexcept;

    void FormCreate(TObject* sender);
    void CutoffWheelChange(TObject* sender);
    void CompileBtnClick(TObject* sender);
    void FormulaEditKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void FormulaEditKeyPress(TObject* sender, char& key);
    void HelpBtnClick(TObject* sender);
    void PageSelectChange(TObject* sender);
    void MeterVisualPaint(TObject* sender);
    void MeterVisualMouseDown(TObject* sender, TMouseButton button, TShiftState shift, TPoint at);
    void WMRefreshMeters();
    void WMExecError();

    TOutputGraph graph_;
    std::array<std::atomic<int>, 3> postedMoves_ = {NoMove, NoMove, NoMove};
    std::atomic<HWND> postWindow_ = nullptr;   ///< Null while the host has destroyed the form's window.
    std::atomic<bool> refreshPending_ = false; ///< A WM_REFRESHMETERS is on its way.
    std::atomic<bool> execErrorPending_ = false;
    bool formulaFocused_ = false; ///< By `FocusFormula`, since Enter was pressed.
};
