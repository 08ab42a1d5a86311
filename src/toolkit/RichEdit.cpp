#include "toolkit/RichEdit.h"

#include <algorithm>
#include <climits>
#include <richedit.h>
#include <utility>

namespace {

constexpr DWORD StreamOk = 0;
constexpr DWORD StreamFailed = 1;

/// The library stays loaded: the host may use it too, and it must not be freed under the loader lock.
void LoadRichEditLibrary() {
    constexpr const char* name = "riched20.dll";
    static constinit HMODULE library = nullptr;
    if (!library)
        library = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library) // Older systems do not know the flag.
        library = LoadLibraryA(name);
}

bool IsRichText(std::span<const std::uint8_t> content) {
    return std::string_view(reinterpret_cast<const char*>(content.data()), content.size()).starts_with("{\\rtf");
}

/// Wine's control crashes on groups that lie deeper than this. What an editor writes comes nowhere near it.
bool NestsTooDeeply(std::span<const std::uint8_t> richText) {
    constexpr int MaxDepth = 32;
    int depth = 0;
    for (std::size_t i = 0; i < richText.size() && depth <= MaxDepth; ++i) {
        if (richText[i] == '\\')
            ++i;
        else
            depth += (richText[i] == '{') - (richText[i] == '}');
    }
    return depth > MaxDepth;
}

/// Wine's control wraps a paragraph in time and memory that grow with the square of its length.
bool IsFitToWrap(HWND window) {
    constexpr std::size_t MaxParagraph = 10'000;
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
    std::size_t length = 0;
    return std::ranges::all_of(text, [&](char c) { return (length = c == '\r' ? 0 : length + 1) <= MaxParagraph; });
}

void SetWordWrap(HWND window, bool wrap) {
    SendMessageA(window, EM_SETTARGETDEVICE, 0, wrap ? 0 : 1);
}

DWORD CALLBACK ReadPiece(DWORD_PTR stream, BYTE* buffer, LONG count, LONG* done) {
    *done = static_cast<LONG>(reinterpret_cast<TMemoryStream*>(stream)->Read(buffer, count));
    return StreamOk;
}

DWORD CALLBACK WritePiece(DWORD_PTR content, BYTE* buffer, LONG count, LONG* done) {
    try {
        auto& bytes = *reinterpret_cast<std::vector<std::uint8_t>*>(content);
        bytes.insert(bytes.end(), buffer, buffer + count);
        *done = count;
        return StreamOk;
    } catch (const std::exception&) {
        return StreamFailed;
    }
}

bool Transfer(HWND window, UINT message, WPARAM format, EDITSTREAMCALLBACK callback, void* context) {
    EDITSTREAM transfer{reinterpret_cast<DWORD_PTR>(context), StreamOk, callback};
    SendMessageA(window, message, format, reinterpret_cast<LPARAM>(&transfer));
    return transfer.dwError == StreamOk;
}

} // namespace

void TRichEdit::LoadFromStream(TStream& stream) {
    std::vector<std::uint8_t> content(static_cast<std::size_t>(stream.Remaining()));
    stream.ReadBuffer(content.data(), content.size());
    if (!StreamIn(content))
        throw EStreamError("Cannot read the rich text");
}

void TRichEdit::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName);
    LoadFromStream(file);
}

void TRichEdit::SaveToStream(TStream& stream) {
    const std::vector<std::uint8_t> content = savedContent_.empty() ? StreamOut() : savedContent_;
    stream.Write(content.data(), content.size());
}

bool TRichEdit::StreamIn(std::span<const std::uint8_t> content) {
    const bool rich = IsRichText(content);
    if (rich && NestsTooDeeply(content)) {
        StreamIn({});
        return false;
    }
    TMemoryStream source(content);
    SetWordWrap(Handle(), false);
    const bool understood = Transfer(Handle(), EM_STREAMIN, rich ? SF_RTF : SF_TEXT, ReadPiece, &source);
    // Text without a colour of its own would take the system's, which may well be that of the page.
    if (!rich || GetWindowTextLengthA(Handle()) == 0)
        ApplyTextColor(SCF_ALL);
    SetWordWrap(Handle(), IsFitToWrap(Handle()));
    return understood || content.empty();
}

std::vector<std::uint8_t> TRichEdit::StreamOut() {
    std::vector<std::uint8_t> content;
    if (!Transfer(Handle(), EM_STREAMOUT, SF_RTF, WritePiece, &content))
        throw EWriteError();
    return content;
}

void TRichEdit::CreateParams(TCreateParams& params) const {
    TCustomEdit::CreateParams(params);
    LoadRichEditLibrary();
    params.ClassName = "RichEdit20W";
    params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
}

void TRichEdit::WindowCreated() {
    TCustomEdit::WindowCreated();
    SendMessageA(Handle(), EM_EXLIMITTEXT, 0, INT_MAX - 1);
    ApplyBackground();
    ApplyTextColor(SCF_DEFAULT);
    StreamIn(std::exchange(savedContent_, {}));
}

void TRichEdit::WindowDestroying() {
    savedContent_ = StreamOut();
}

void TRichEdit::CMColorChanged() {
    TCustomEdit::CMColorChanged();
    if (ExistingHandle())
        ApplyBackground();
}

void TRichEdit::CMFontChanged() {
    TCustomEdit::CMFontChanged();
    if (ExistingHandle())
        ApplyTextColor(SCF_DEFAULT);
}

void TRichEdit::ApplyBackground() {
    SendMessageA(Handle(), EM_SETBKGNDCOLOR, FALSE, static_cast<LPARAM>(ColorToRGB(Color())));
}

void TRichEdit::ApplyTextColor(WPARAM scope) {
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ColorToRGB(Font().Color);
    SendMessageW(Handle(), EM_SETCHARFORMAT, scope, reinterpret_cast<LPARAM>(&format));
}
