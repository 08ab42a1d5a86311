#pragma once

#include "toolkit/MenuItem.h"

enum TQuickMenuItemFlag {
    qmfNormalCaption, ///< The caption is plain text: "&" marks no accelerator and "-" makes no separator.
    qmfStartEllipsis, ///< A captioned separator does not widen the menu; its text is shortened like a path.
    qmfEndEllipsis,   ///< The same, shortened at its end.
};
using TQuickMenuItemFlags = TSet<TQuickMenuItemFlag>;

constexpr const char* EnumNames(TQuickMenuItemFlag) {
    return "qmfNormalCaption qmfStartEllipsis qmfEndEllipsis";
}

/// An item with a say in how its caption is read. A `TQuickPopupMenu` shows plain items as well.
class TQuickMenuItem : public TMenuItem {
public:
    TQuickMenuItemFlags Flags;

    bool IsLine() const override { return !Flags.Contains(qmfNormalCaption) && TMenuItem::IsLine(); }
    void DefineProperties(TFiler& filer) override;
};

enum TLineKind {
    lkNone,
    lkPlain,     ///< "-": a line.
    lkCaptioned, ///< "-Text": a band with a heading.
};

TLineKind GetLineKind(std::string_view caption);
TLineKind ItemLineKind(const TMenuItem& item);

/// Empty for a plain item.
TQuickMenuItemFlags ItemFlags(const TMenuItem& item);

bool IsItemSelectable(const TMenuItem& item);
