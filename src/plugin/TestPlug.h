#pragma once

#include "expr/ParseExpr.h"
#include "plugin/SavedState.h"
#include "plugin/VK_NativePlug.h"

#include <array>
#include <atomic>

/// The formula controller: three parameters in, one output controller out.
///
/// It has no lock of its own. The parser belongs to the processing thread while `active_` is set and to the window
/// thread while it is not, and the formula's variables are written under the host's lock.
class TTestPlug final : public TNativeVelkinPlug {
public:
    static constexpr int ParamCount = 3;

    int SongTimeDivisor = 96;   ///< The resolution that the host named last.
    bool Command12Flag = false; ///< The state of `hcCommand12`.

    TTestPlug(int tag, TPlugHost& host);

    int __stdcall HandleCommand(int id, int index, int value) noexcept override;
    /// A load is all or nothing. A failure shows in the error line.
    void __stdcall TransferState(ISequentialStream* stream, int save) noexcept override;
    void __stdcall GetItemName(int section, int index, int value, char* name) noexcept override;
    /// [any thread] Stores the value as it is, in range or not.
    int __stdcall HandleParam(int index, int value, int flags) noexcept override;
    /// [processing thread] Evaluates the formula and reports the output if it changed. Never waits, and allocates
    /// nothing but the exception of a formula that fails, which switches that formula off. While a formula is on, the
    /// tick clears the thread's x87 exceptions and leaves the normal control word loaded; otherwise it touches neither.
    void __stdcall Tick() noexcept override;

    /// [window thread] Replaces the formula and shows the result in the error line. After a failure there is no
    /// formula, and the host keeps the last output. A formula fails that would have trapped under the control word with
    /// which the host's call or message reached us.
    void Compile(std::string_view text) noexcept;

private:
    ~TTestPlug() override = default;

    void SetResolution(const TSongTiming* timing);
    void ShowEditor(HWND parent);
    void StoreParam(int index, int value);
    void SetOutValue(int index, int value);
    void StopFormula();
    void StartFormula(std::string_view text);
    TSavedState CurrentState() const;
    void LoadState(ISequentialStream& stream);

    std::array<std::atomic<int>, ParamCount> paramValues_{};
    std::array<double, ParamCount> formulaVars_{};
    TExpressionParser parser_;
    std::array<std::atomic<int>, 1> outValues_{}; ///< What the host was told last.
    std::atomic<bool> editorHidden_ = true;
    std::atomic<bool> displayPaused_ = false;
    std::atomic<bool> active_ = false;
};
