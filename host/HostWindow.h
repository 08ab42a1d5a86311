#pragma once

#include "host/PlugInstance.h"

#include <atomic>
#include <string>

/// The host's main window: a plug-in's editor, and below it the output and the latest hint.
/// It gives the host's plug-ins their idle time. Closing it posts the quit message.
class THostWindow {
public:
    /// Becomes the host's `MainWindow`, hidden until `Show`.
    explicit THostWindow(THost& host);
    THostWindow(const THostWindow&) = delete;
    THostWindow& operator=(const THostWindow&) = delete;
    ~THostWindow();

    HWND Handle() const { return handle_; }

    /// Opens the instance's editor, fits the window round it and shows both.
    void Show(const TPlugInstance& instance);

    /// [any thread]
    void SetOutput(int value) { output_ = value; }
    void SetHint(std::string_view hint);

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Poll();
    void Paint(HDC dc) const;
    RECT StatusRow(int row) const;

    THost& host_;
    HWND handle_;
    SIZE editorSize_{};
    std::atomic<int> output_ = 0;
    int shownOutput_ = 0;
    std::string hint_;
};

/// A hint without the caret sequences that the music application turns into icons and columns.
std::string PlainHint(std::string_view hint);

/// An output value as a fraction and as the host receives it: "0.500 (32768)".
std::string OutputText(int value);
