#pragma once

#include "editor/SynthForm.h"
#include "harness/HostTest.h"
#include "plugin/TestPlug.h"

/// A fixture with the plug-in linked in and started up as if it had been loaded from a folder, and one instance.
class TPlugTest : public THostTest {
protected:
    explicit TPlugTest(const std::string& folder = DistFile(""));
    ~TPlugTest() override;

    TTestPlug& Plug() const { return static_cast<TTestPlug&>(Instance->Plug()); }
    TSynthEditorForm& Editor() const { return *Plug().EditorForm; }
    const std::string& ErrorLine() const { return Editor().ErrorLabel->Caption(); }
    TStateRecord State() const { return TStateRecord::Decode(Instance->SaveState()); }

    /// Puts a formula into the field and presses the compile button.
    void Enter(const std::string& formula) const;
    /// What a formula with the plug-in's words comes to, before any clamping.
    double ValueOf(std::string_view formula) const;

    /// What would have been shown in message boxes. Any left here fail the test.
    std::vector<std::string> Reports;
    std::optional<TPlugInstance> Instance;
};

inline constexpr TColor Orange = 0x0099FF;
inline constexpr TColor Red = 0x0020FF;
