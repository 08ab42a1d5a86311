#pragma once

/// On which side of a button its menu opens. `Popup_Normal` is an ordinary context menu, at the pointer.
enum TPopupAlign { Popup_Right, Popup_Bottom, Popup_Normal, Popup_Left, Popup_Top };

constexpr const char* EnumNames(TPopupAlign) {
    return "Popup_Right Popup_Bottom Popup_Normal Popup_Left Popup_Top";
}
