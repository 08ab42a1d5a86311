/*
 * Runs the plug-in's editor: it reads the form from a resource, places its panel in the host's
 * window and hands the user's changes to the plug-in. Output levels, wheel moves and execution
 * errors come the other way: the `Post` methods store them and post a window message, and the
 * handler of that message updates the controls. `refreshPending_` lets many stored values share
 * one refresh message, and a newer wheel value replaces one not yet shown.
 */
#include "editor/SynthForm.h"

#include "editor/SynthRes.h"
#include "plugin/TestPlug.h" // The one place where the editor knows more of the plug-in than its name.
#include "support/GoToWeb.h"
#include "toolkit/FormReader.h"

#include <algorithm>

namespace {

constexpr TColor SuccessColor = 0x0099FF;
constexpr TColor ErrorColor = 0x0020FF;

// These are values of `PageSelect`: 0 shows the notes, 1 the graph.
enum TPage { pgInfo, pgGraph };

// The page tabs are only 10 pixels high, so they answer the mouse a little beyond that.
constexpr int TabReachAbove = 2;
constexpr int TabReachBelow = 4;

} // namespace

TSynthEditorForm::TSynthEditorForm(TTestPlug& plug) : PlugObj(plug) {
    ReadForm();
    // The tag of a wheel is its parameter index and its place in `Wheels`. A negative tag keeps a
    // selector out of the table, and `at` throws for one beyond its end.
    for (TControl* control : SynthPanel->Controls()) {
        if (auto* wheel = dynamic_cast<TCustomSelector*>(control); wheel && wheel->Tag >= 0)
            Wheels.at(wheel->Tag) = wheel;
    }
    DoCreate();
    // Makes the window now, so that `WindowCreated` gives the `Post` methods a target.
    Handle();
}

TSynthEditorForm::~TSynthEditorForm() {
    BeginDestruction();
}

void TSynthEditorForm::ReadForm() {
    // Classes, fields and handlers are registered before `ReadResource`, which has to match the
    // names in the resource with them.
    TFormReader reader;
    reader.Class<TEdit>("TEdit");
    reader.Class<TLineWheel>("TLineWheel");
    reader.Class<TQuickBtn>("TQuickBtn");
    reader.Class<TQuickLabel>("TQuickLabel");
    reader.Class<TQuickPaintBox>("TQuickPaintBox");
    reader.Class<TQuickRichEdit>("TQuickRichEdit");
    reader.Class<TSelector>("TSelector");
    reader.Class<TWAVVolumeter>("TWAVVolumeter");
    reader.Class<TWPControl>("TWPControl");

    reader.Field("SynthPanel", SynthPanel);
    reader.Field("OutputMeter", OutputMeter);
    reader.Field("Wheel_a", Wheel_a);
    reader.Field("Wheel_b", Wheel_b);
    reader.Field("Wheel_c", Wheel_c);
    reader.Field("CompileBtn", CompileBtn);
    reader.Field("FormulaEdit", FormulaEdit);
    reader.Field("InfoEdit", InfoEdit);
    reader.Field("ErrorLabel", ErrorLabel);
    reader.Field("HelpBtn", HelpBtn);
    reader.Field("PageSelect", PageSelect);
    reader.Field("MeterVisual", MeterVisual);

    reader.Handler("FormCreate", Bind<&TSynthEditorForm::FormCreate>(this));
    reader.Handler("CutoffWheelChange", Bind<&TSynthEditorForm::CutoffWheelChange>(this));
    reader.Handler("CompileBtnClick", Bind<&TSynthEditorForm::CompileBtnClick>(this));
    reader.Handler("FormulaEditKeyDown", Bind<&TSynthEditorForm::FormulaEditKeyDown>(this));
    reader.Handler("FormulaEditKeyPress", Bind<&TSynthEditorForm::FormulaEditKeyPress>(this));
    reader.Handler("HelpBtnClick", Bind<&TSynthEditorForm::HelpBtnClick>(this));
    reader.Handler("PageSelectChange", Bind<&TSynthEditorForm::PageSelectChange>(this));
    reader.Handler("MeterVisualPaint", Bind<&TSynthEditorForm::MeterVisualPaint>(this));
    reader.Handler("MeterVisualMouseDown", Bind<&TSynthEditorForm::MeterVisualMouseDown>(this));
    reader.ReadResource(*this, "SynthEditorForm");
}

void TSynthEditorForm::FormCreate(TObject*) {
    const TSynthResModule& shared = NeedSynthResModule(PluginPath());
    SynthPanel->SetWallPaper(&shared.BackBmp);
    PageSelect->SetGlyph(&shared.PageSelectIL->Glyph());
    PageSelect->StoredClientRect.Top -= TabReachAbove;
    PageSelect->StoredClientRect.Bottom += TabReachBelow;
    try {
        InfoEdit->LoadFromFile(PluginPath() + "DefaultInfo.rtf");
    } catch (...) {
        // Half a page would go into every song saved from this editor.
        SetNotes({});
        throw;
    }
}

HWND TSynthEditorForm::MovePanelTo(HWND hostWindow) {
    SynthResModule()->CloseMenuOf(*this);
    Handle();
    // Without a host window the panel goes back onto this form.
    if (hostWindow)
        SynthPanel->SetParentWindow(hostWindow);
    else
        SynthPanel->SetParent(this);
    return SynthPanel->Handle();
}

std::string TSynthEditorForm::Notes() const {
    TMemoryStream stream;
    InfoEdit->SaveToStream(stream);
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

void TSynthEditorForm::SetNotes(std::string_view notes) const {
    TMemoryStream stream({reinterpret_cast<const std::uint8_t*>(notes.data()), notes.size()});
    InfoEdit->LoadFromStream(stream);
}

void TSynthEditorForm::ShowSuccess(std::string_view text) const {
    ShowStatus(text, SuccessColor);
}

void TSynthEditorForm::ShowError(std::string_view text) const {
    ShowStatus(text, ErrorColor);
}

void TSynthEditorForm::ShowStatus(std::string_view text, TColor color) const {
    ErrorLabel->SetFontColor(color);
    ErrorLabel->SetCaption(text);
}

// `formulaFocused_` tells `FormulaEditKeyDown` that compiling has sent the user back to the
// formula. A hidden editor takes no focus and leaves the flag as it is.
void TSynthEditorForm::FocusFormula() {
    if (!IsWindowVisible(FormulaEdit->ExistingHandle()))
        return;
    FormulaEdit->SetFocus();
    formulaFocused_ = true;
}

void TSynthEditorForm::MoveWheel(int index, int value) {
    // Drops a move that is still waiting, or the next refresh would put that older value back.
    postedMoves_[index] = NoMove;
    Wheels[index]->SetValue(value);
}

void TSynthEditorForm::ResetMeter() {
    OutputMeter->ResetMeter();
    RequestRefresh();
}

void TSynthEditorForm::PostOutput(float level, int value) noexcept {
    graph_.Add(level);
    OutputMeter->InputValues[0] = value;
    RequestRefresh();
}

void TSynthEditorForm::PostWheelMove(int index, int value) noexcept {
    // `NoMove` marks an empty slot, so a value equal to it or below is raised to `NoMove + 1` and
    // still counts as a move.
    postedMoves_[index] = std::max(value, NoMove + 1);
    RequestRefresh();
}

void TSynthEditorForm::PostExecError() noexcept {
    // Set before posting, so that the next refresh shows the error if the message is refused.
    execErrorPending_ = true;
    Post(WM_EXECERROR);
}

void TSynthEditorForm::RequestRefresh() noexcept {
    // Only the call that turns the flag on posts a message. If that fails, the flag is taken back,
    // as otherwise no later call would try again.
    if (!refreshPending_.exchange(true) && !Post(WM_REFRESHMETERS))
        refreshPending_ = false;
}

bool TSynthEditorForm::Post(UINT message) const noexcept {
    // Read once, because the window may go away between the test and the use.
    HWND window = postWindow_;
    return window && PostMessageA(window, message, 0, 0);
}

void TSynthEditorForm::WindowCreated() {
    TForm::WindowCreated();
    postWindow_ = Handle();
    // Whatever was posted to an earlier window has been lost with it.
    refreshPending_ = false;
    // Brings in whatever was stored while there was no window to post to.
    RequestRefresh();
}

void TSynthEditorForm::WindowDestroying() {
    // From here on `Post` returns false, and new values just wait in their slots.
    postWindow_ = nullptr;
}

void TSynthEditorForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_REFRESHMETERS: return WMRefreshMeters();
    case WM_EXECERROR: return WMExecError();
    default: return TForm::WndProc(message);
    }
}

void TSynthEditorForm::WMRefreshMeters() {
    // Cleared before the values are read: one that arrives during this method then posts a new
    // message instead of waiting unseen.
    refreshPending_ = false;
    for (TCustomSelector* wheel : Wheels) {
        // Reads and empties the slot in one step, so a move posted in between is not wiped out.
        if (const int value = postedMoves_[wheel->Tag].exchange(NoMove); value != NoMove)
            wheel->SetValue(value);
    }
    OutputMeter->UpdateLevels();
    // Until a page has been chosen both are visible, and the notes cover the graph.
    if (MeterVisual->Visible() && !InfoEdit->Visible())
        MeterVisual->Invalidate();
    WMExecError(); // In case its own message could not be posted.
}

void TSynthEditorForm::WMExecError() {
    // Both the refresh and the error's own message come here; the exchange lets only the first of
    // them show the text.
    if (execErrorPending_.exchange(false))
        ShowError("Error while executing - processing now disabled");
}

void TSynthEditorForm::CutoffWheelChange(TObject* sender) {
    const auto& wheel = static_cast<TCustomSelector&>(*sender);
    // The user's move wins over one posted earlier that has not been shown yet.
    postedMoves_[wheel.Tag] = NoMove;
    // Should the first call end in this form's destruction, the wheel would be gone too, so the
    // second call depends on the test.
    const TWeak alive(this);
    PlugObj.ParamChangedByEditor(wheel.Tag, wheel.Value());
    if (alive)
        PlugObj.HandleParam(wheel.Tag, wheel.Value(), pfSetValue | pfShowHint);
}

void TSynthEditorForm::BuildParamMenu(TMenuItem& items, int paramIndex, int keepCount, TNotifyEvent onClick) {
    PlugObj.BuildParamMenu(items, paramIndex, keepCount, onClick);
}

void TSynthEditorForm::ParamMenuChosen(int paramIndex, int entry) {
    PlugObj.HostCommand(hdParamMenuChosen, paramIndex, entry);
}

void TSynthEditorForm::CompileBtnClick(TObject*) {
    PlugObj.Compile(FormulaEdit->Text());
}

void TSynthEditorForm::FormulaEditKeyDown(TObject* sender, WORD& key, TShiftState) {
    if (key != VK_RETURN)
        return;
    const TWeak alive(this);
    // Cleared first, so that finding it set after the compilation means `FocusFormula` was called
    // during it.
    formulaFocused_ = false;
    CompileBtnClick(sender);
    // The host's shortcuts, such as the space bar for playing, work again at once, unless there is a typo to fix.
    if (alive && !formulaFocused_)
        ::SetFocus(Application().Handle);
}

void TSynthEditorForm::FormulaEditKeyPress(TObject*, char& key) {
    // `FormulaEditKeyDown` has already acted on the Enter key, so its character is kept from the
    // edit.
    if (key == '\r')
        key = 0;
}

void TSynthEditorForm::HelpBtnClick(TObject*) {
    OpenDocument(PluginPath() + "Syntax.html");
}

void TSynthEditorForm::PageSelectChange(TObject*) {
    ShowPage(PageSelect->Value());
}

void TSynthEditorForm::ShowPage(int page) const {
    // The two tests exclude each other, so at most one page shows. `WMRefreshMeters` relies on
    // this to repaint the graph only while it can be seen.
    MeterVisual->SetVisible(page == pgGraph);
    InfoEdit->SetVisible(page == pgInfo);
}

void TSynthEditorForm::MeterVisualPaint(TObject*) {
    const TArea area = MeterVisual->LocalRect();
    // The line is drawn over the background in this bitmap, and the flush then brings both to the
    // control together.
    TDIB& bitmap = MeterVisual->GetBackgroundDIB(area);
    graph_.Draw(bitmap, area.Width, area.Height);
    MeterVisual->FlushBackgroundDIB(area, bitmap);
}

void TSynthEditorForm::MeterVisualMouseDown(TObject*, TMouseButton, TShiftState, TPoint) {
    // A click freezes the graph and the next one resumes it. `TOutputGraph::Add` discards the
    // levels that arrive in between, so the line goes on without a gap.
    graph_.GraphRunning = !graph_.GraphRunning;
}
