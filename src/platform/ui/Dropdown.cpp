/*
 * Keeps a chosen index and shows its option in the caption. The open list is a sheet under the
 * canvas rather than under the dropdown, built anew by `Open` and destroyed by `Close`; `popup`
 * refers to it in between.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

/// Canvas units round each row, and between the dropdown and its list.
constexpr float kGap = 3;

}  // namespace

Dropdown::Dropdown(std::vector<std::string> options, Ref<Text> caption)
    : options(std::move(options)), caption(caption) {
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping: with three options and 2 chosen, `SetValue(7)` raises nothing.
    if (value != before) onChange.Raise(value);
}

void Dropdown::SetValueSilently(int index) {
    if (options.empty()) return;
    value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption) caption->SetText(options[value]);
}

void Dropdown::OnDisable() {
    Widget::OnDisable();
    // The sheet is no child of the dropdown, so it would stay open without this.
    Close();
}

void Dropdown::OnPointerUp(const PointerEvent& /*event*/, Lift lift) {
    if (lift == Lift::Inside) Open();
}

void Dropdown::Open() {
    UiRect& sheet = UiRect::AddTo(Owner().GetInParents<Canvas>()->Owner(), "Dropdown sheet");
    popup = sheet.Owner();
    sheet.Add<Panel>();
    // Added before the list and so below it, this button gets only the taps that miss the list.
    sheet.AddChild("Outside").Add<Button>(Key::Escape).onClick.Add(*this, &Dropdown::Close);
    UiRect& list = AddList(sheet);
    for (int index = 0; index < std::ssize(options); ++index) AddRow(list, index);
}

UiRect& Dropdown::AddList(UiRect& sheet) const {
    const Rect onScreen = Area().ScreenRect();
    const Rect field{sheet.ScreenToLocal(onScreen.min), sheet.ScreenToLocal(onScreen.max)};
    const Vec2 size = field.Size() * Vec2(1, options.size());
    // The list hangs below the field unless it would leave the sheet: 200 high, over a sheet
    // bottom of -360, its top is at least -160.
    const float top = std::max(field.min.y - kGap, sheet.LocalRect().min.y + size.y);
    UiRect& list = sheet.AddChild("List");
    list.Place(anchor::kCentre, {field.Centre().x, top - size.y / 2}, size);
    list.Add<Image>(look.sprite, look.list).SetBlocksPointer(true);
    return list;
}

void Dropdown::AddRow(UiRect& list, int index) {
    const float share = 1.0f / options.size();
    UiRect& row = list.AddChild(options[index]);
    row.SetAnchors({0, 1 - (index + 1) * share}, {1, 1 - index * share});
    row.SetOffsets(Vec2{kGap}, Vec2{-kGap});
    row.Add<Image>(look.sprite, index == value ? look.chosenRow : look.row);
    row.AddChild("Label").Add<Text>(options[index], look.fontSize, look.text).SetShrinkToFit();
    row.Add<Button>().onClick.Add(*this, [this, index] {
        // Closed first, so that listeners of `onChange` already find the list gone.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    if (!popup) return;
    popup->SetActive(false);
    popup->Destroy();
    popup = nullptr;
}

}  // namespace platform
