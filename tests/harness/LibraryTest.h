#pragma once

#include "harness/HostTest.h"
#include "harness/LibraryHeap.h"

// Where things are in the editor's panel.
inline constexpr std::array<TPoint, 3> KnobAt = {{{156, 20}, {192, 20}, {228, 20}}};
inline constexpr TPoint CompileButtonAt = {96, 47};
inline constexpr TPoint FormulaAt = {200, 62};
inline constexpr TPoint InfoTabAt = {27, 101};
inline constexpr TPoint GraphTabAt = {71, 101};
inline constexpr TPoint PageAt = {200, 130};
inline constexpr TRect ErrorLineRect = {8, 75, 262, 86};

/// A fixture with the installed library loaded, one instance of it, and a user at the mouse and the keyboard.
/// The user works in the editor that was opened last, and each action pumps messages until it has arrived.
/// A message box fails the test, in place of waiting for an answer.
class TLibraryTest : public THostTest {
protected:
    TLibraryTest();
    ~TLibraryTest() override;

    /// Loads the library, which must not be loaded, and makes the instance.
    void Load();
    /// Destroys the instance and frees the library, with no message handled in between.
    void Unload();

    /// Shows an instance's editor in the host's window.
    void Open(const TPlugInstance& instance);

    void PointAt(TPoint at);
    void Click(TPoint at);
    /// Presses on a knob and moves the pointer up. The button stays down until `Release`.
    void DragUp(int knob, int pixels);
    void Release();
    /// Replaces the text of the formula field or the notes.
    void Type(TPoint field, const std::string& text);
    void Press(WORD key);
    /// Whether the keys go to the field at this point of the editor.
    bool HasKeyboard(TPoint field) const;
    /// Right-clicks a knob, calls `whileOpen` from inside the menu's loop, and returns when the menu has closed.
    void UseMenu(int knob, std::function<void()> whileOpen);

    /// The pixels of a part of the editor, once everything is painted.
    std::vector<TColor> Picture(const TRect& rect) const;
    bool ErrorLineIsRed() const;

    std::optional<TLibraryHeap> Heap; ///< Of the latest load.
    std::optional<TPlugLibrary> Library;
    std::optional<TPlugInstance> Instance;

private:
    HHOOK messageBoxHook_;
    HWND panel_ = nullptr;
};

bool LibraryIsLoaded();
bool MenuIsOpen();
