#pragma once

// The text of a form resource:
//
//     # A comment.
//     TPanel Panel {
//         Width = 269
//         Color = 0x53342D
//         Caption = "Say ""when"""
//         Visible = False
//         Options = [loWordWrap, loTransparent]
//         PopupMenu = OtherModule.Menu
//         OnClick = PanelClick
//         Glyph.Data = @NameOfAResource
//         WallPaper.Data = <28 00 00 00>
//         TButton Child { Left = 8 }
//     }

#include "runtime/Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

/// A form's text is malformed, or does not fit the classes that it names.
class EFormError : public EException {
public:
    using EException::EException;
};

struct TFormValue {
    enum TKind { Word, Quoted, List, Resource, Bytes };

    TKind Kind = Word;
    std::string Text;              ///< A name or number, a text, a resource's name, or the bytes themselves.
    std::vector<TFormValue> Items; ///< Of a list.
};

struct TFormProperty {
    std::string Path; ///< Such as "Font.Name".
    TFormValue Value;
};

struct TFormObject {
    std::string ClassName;
    std::string Name;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;
};

/// Throws `EFormError`.
TFormObject ParseForm(std::string_view text);
