#pragma once

#include "runtime/Event.h"
#include "runtime/Geometry.h"
#include "toolkit/Component.h"

class TCanvas;
class TPopupMenu;

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

constexpr const char* EnumNames(TMenuBreak) {
    return "mbNone mbBreak mbBarBreak";
}

enum TMenuAutoFlag { maAutomatic, maManual, maParent };

constexpr const char* EnumNames(TMenuAutoFlag) {
    return "maAutomatic maManual maParent";
}

enum TOwnerDrawFlag { odSelected, odDisabled, odDefault };
using TOwnerDrawState = TSet<TOwnerDrawFlag>;

/// A virtual key code, plus any of the three modifiers; 0 for none.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

/// A node in a menu's tree. No system menu stands behind it. The tree does not own its items; a dying item leaves it.
class TMenuItem : public TComponent {
public:
    TMenuItem();
    ~TMenuItem() override;

    std::string Caption; ///< "&" marks the accelerator; a leading "-" makes a separator.
    std::string Hint;
    TShortCut ShortCut = 0;
    TMenuBreak Break = mbNone;
    TMenuAutoFlag AutoLineReduction = maParent;
    int GroupIndex = 0; ///< Of the radio items of one group, one at most is checked.
    int HelpContext = 0;
    bool AutoCheck = false;
    bool Default = false;
    bool Enabled = true;
    bool RadioItem = false;
    bool Visible = true;

    TNotifyEvent OnClick;
    TEvent<TObject*, TCanvas&, int&, int&> OnMeasureItem;      ///< May change the width and the height.
    TEvent<TObject*, TCanvas&, const TRect&, bool> OnDrawItem; ///< The flag tells whether the item is selected.
    TEvent<TObject*, TCanvas&, const TRect&, TOwnerDrawState> OnAdvancedDrawItem;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    /// The number by which WM_COMMAND names the item. It is used again, as late as possible, after the item has died.
    std::uint16_t Command() const { return command_; }
    static TMenuItem* FindByCommand(std::uint16_t command);

    TMenuItem* Parent() const { return parent_; }
    /// The menu at the top of the tree, if any.
    TPopupMenu* GetParentMenu() const;
    const std::vector<TMenuItem*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    /// Throws `EListError`.
    TMenuItem& Item(int index) const;
    /// -1 for what is not a child.
    int IndexOf(const TMenuItem* item) const;
    /// Appends an item, taking it from the parent that it had.
    void Add(TMenuItem& item);
    void Remove(TMenuItem& item);

    /// Unless the item is disabled: toggles an `AutoCheck` item, then fires `OnClick`.
    void Click();

    virtual bool IsLine() const { return Caption.starts_with('-'); }
    /// Where line reduction is automatic, hides the children that are leading, trailing or doubled separators.
    void RethinkLines();

    void DefineProperties(TFiler& filer) override;

protected:
    void InsertChild(TComponent& child) override { Add(CastComponent<TMenuItem>(child)); }

private:
    friend class TPopupMenu;

    bool ReducesLines() const;

    TPopupMenu* menu_ = nullptr; ///< Set in a menu's root item.
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::uint16_t command_;
    bool checked_ = false;
    bool hiddenAsSurplus_ = false;
};

/// The character after the "&" of a caption ("&&" is a plain ampersand), or 0.
char AccelOf(std::string_view caption);

/// Whether the key is the caption's accelerator, in either case. The key 0 never is.
bool IsAccel(char key, std::string_view caption);

/// Such as "Ctrl+S".
std::string ShortCutToText(TShortCut shortCut);

/// Forgets the table of command numbers.
void DoneMenuItems();
