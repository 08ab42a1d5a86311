#include "controls/popup/QuickMenuItem.h"

#include "toolkit/Filer.h"

void TQuickMenuItem::DefineProperties(TFiler& filer) {
    TMenuItem::DefineProperties(filer);
    filer.Field("Flags", Flags);
}

TLineKind GetLineKind(std::string_view caption) {
    if (!caption.starts_with('-'))
        return lkNone;
    return caption.size() == 1 ? lkPlain : lkCaptioned;
}

TLineKind ItemLineKind(const TMenuItem& item) {
    return item.IsLine() ? GetLineKind(item.Caption) : lkNone;
}

TQuickMenuItemFlags ItemFlags(const TMenuItem& item) {
    const auto* quickItem = dynamic_cast<const TQuickMenuItem*>(&item);
    return quickItem ? quickItem->Flags : TQuickMenuItemFlags{};
}

bool IsItemSelectable(const TMenuItem& item) {
    return item.Visible && item.Enabled && !item.IsLine();
}
