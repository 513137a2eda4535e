// The exceptions window's views: the heading, the bordered list area with the
// search field, the column heads and the group table, the buttons, and the
// reset sheet.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "emoji/BackgroundView.h"
#include "emoji/VMGroupSettingWindow.h"
#include "emoji/groupsetting/VMSearchTextField.h"
#include "ui/AttributedString.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Panel.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

// Sizes and positions count from the bottom left corner with y growing upwards, so a top edge is
// written as the container's height less a distance.
constexpr double kWidth = 660;
constexpr double kHeight = 540;
constexpr double kMargin = 20;
constexpr double kListHeight = 400;
constexpr double kHeadHeight = 36;
constexpr double kButtonWidth = 82;
constexpr double kButtonHeight = 32;
constexpr double kResetWidth = 420;
constexpr double kResetHeight = 150;

std::string groupSettingText(const char* key) { return VPBundleHelper::localizedString(key); }

// Takes channels from 0 to 255 and scales them to 0 to 1, so 51 becomes 0.2; the colour is opaque.
ui::ColorRef groupSettingColor(int red, int green, int blue) { return ui::Color::colorWithSRGBRed(red / 255.0, green / 255.0, blue / 255.0, 1); }

ui::TextFieldRef plainLabel(const ui::Rect& frame, const std::string& text, const ui::FontRef& font)
{
    auto field = ui::TextField::labelWithString(text);
    field->setFrame(frame);
    field->setFont(font);
    field->setDrawsBackground(false);
    return field;
}

ui::ButtonRef pushButton(const ui::Rect& frame, const std::string& title)
{
    auto button = ui::Button::buttonWithTitle(title);
    button->setBezelStyle(ui::BezelStyle::Rounded);
    button->setFrame(frame);
    return button;
}

// A plainLabel that breaks between words, for texts whose line count depends on the language.
// makeHeadView and placeList measure such labels to find the height they really need.
ui::TextFieldRef wrappingLabel(const ui::Rect& frame, const std::string& text, const ui::FontRef& font)
{
    auto label = plainLabel(frame, text, font);
    label->setWraps(true);
    label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    return label;
}

} // namespace

ui::TextFieldRef VMGroupSettingWindow::searchField() const { return m_searchField; }

// Builds the heading, the list area, the buttons and the reset sheet, and hands over the window
// last, when its views exist. The heading's height of 20 and the list area's y of 0 are only
// starting values: placeList sets the real ones from windowDidLoad and again after each new
// heading text.
void VMGroupSettingWindow::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kWidth, kHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    // The window is held by shared references, so closing it must not release it as well.
    window->setReleasedWhenClosed(false);
    auto content = ui::View::create(ui::Rect(0, 0, kWidth, kHeight));
    window->setContentView(content);
    m_preferredField = wrappingLabel(ui::Rect(kMargin, kHeight - kHeadingTop - 20, kWidth - 2 * kMargin, 20), "",
                                     ui::Font::systemFontOfSize(13));
    content->addSubview(m_preferredField);
    makeListArea(content);
    makeButtons(content);
    makeResetWindow();
    setWindow(window);
}

void VMGroupSettingWindow::windowDidLoad()
{
    window()->setTitle(groupSettingText("LN_Group_Setting_Title_19895"));
    window()->setDelegate(std::static_pointer_cast<ui::WindowDelegate>(self<VMGroupSettingWindow>()));
    // There is no choice to save yet; the first click on a level enables the button through
    // onNotificationTypeChanged.
    m_saveButton->setEnabled(false);
    placeList();
}

// Fills the area from the top down, each part placed by the frame of the one above it: search
// field, column heads, scroll view. makeHeadView therefore has to run after the search field is
// made and before the scroll view is sized.
void VMGroupSettingWindow::makeListArea(const ui::ViewRef& content)
{
    m_backgroundView = BackgroundView::create(ui::Rect(kMargin, 0, kWidth - 2 * kMargin, kListHeight));
    m_backgroundView->setBackGroundColor(ui::Color::whiteColor());
    m_backgroundView->setBorderColor(groupSettingColor(206, 206, 206));
    m_backgroundView->setRadius(4);
    m_backgroundView->setBorderWidth(2);
    content->addSubview(m_backgroundView);
    const ui::Size area = m_backgroundView->frame().size;
    // The area is 620 by 400, so the field sits at y = 350, is 580 wide and ends 20 below the
    // area's top.
    m_searchField = VMSearchTextField::create(ui::Rect(kMargin, area.height - 50, area.width - 2 * kMargin, 30));
    m_searchField->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(self<VMGroupSettingWindow>()));
    m_backgroundView->addSubview(m_searchField);
    makeHeadView();
    const double listTop = m_headView->frame().origin.y;
    // The heads start at y = 350 - 10 - 36 = 304, so the scroll view runs from 4 to 304 and is 300
    // high. The 2 points at each side leave room for the border, which is 2 wide.
    m_groupScroll = ui::ScrollView::create(ui::Rect(2, 4, area.width - 4, listTop - 4));
    m_groupScroll->setDrawsBackground(false);
    m_groupScroll->setHasVerticalScroller(true);
    m_groupScroll->setAutohidesScrollers(true);
    m_groupScroll->setBorderType(ui::BorderType::NoBorder);
    const ui::Size listSize = m_groupScroll->contentSize();
    m_groupTable = ui::TableView::create(ui::Rect(0, 0, listSize.width, listSize.height));
    // The table has no header of its own: the labels of makeHeadView stand outside the scroll view
    // and stay in place while the rows scroll.
    m_groupTable->setHeaderView(nullptr);
    m_groupTable->setGridStyleMask(0);
    m_groupTable->setAllowsEmptySelection(true);
    auto column = ui::TableColumn::create(kColumn);
    // One column takes the whole visible width, because each cell lays out the name and the three
    // buttons by itself.
    column->setWidth(listSize.width);
    m_groupTable->addTableColumn(column);
    m_groupTable->setRowHeight(kRowHeight);
    auto me = self<VMGroupSettingWindow>();
    // The table asks this controller for its rows and cells; cleanUp cuts both ties again.
    m_groupTable->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(me));
    m_groupTable->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(me));
    m_groupScroll->setDocumentView(m_groupTable);
    m_backgroundView->addSubview(m_groupScroll);
}

// "Groups" over the names, then the three levels over their buttons. The
// labels keep two lines of room; the second and third of the four (all
// messages, mentions) shrink to their text (at y = 1) when one line is enough.
void VMGroupSettingWindow::makeHeadView()
{
    const ui::Size area = m_backgroundView->frame().size;
    // Has the same x and width as the scroll view, so an x in here matches the same x in the table
    // and the labels stand over the buttons.
    m_headView = ui::View::create(ui::Rect(2, m_searchField->frame().origin.y - 10 - kHeadHeight, area.width - 4, kHeadHeight));
    const ui::FontRef font = ui::Font::systemFontOfSize(12);
    const ui::ColorRef grey = groupSettingColor(130, 130, 130);
    auto groups = plainLabel(ui::Rect(kMargin, 1, VMGroupSettingCellView::kNameWidth - kMargin, kHeadHeight - 2),
                                        groupSettingText("LN_Import_Groups_Cell_Groups_Label_19895"), font);
    groups->setTextColor(grey);
    m_headView->addSubview(groups);
    // The order must be that of the button tags 0, 1 and 2 in the cell, since the index also picks
    // the column.
    const char* keys[] = { "LN_GROUP_NOTIFY_SETTING_ALL_19895", "LN_RECEIVE_PERMISSION_PARTMSG_19895",
                           "LN_GROUP_NOTIFY_SETTING_NOTHING_19895" };
    for (size_t i = 0; i < 3; ++i) {
        // Gives 220, 350 and 480, the left edges of the cell's button columns.
        const double x = VMGroupSettingCellView::kNameWidth + static_cast<double>(i) * VMGroupSettingCellView::kColumnWidth;
        auto label = wrappingLabel(ui::Rect(x, 1, VMGroupSettingCellView::kColumnWidth, kHeadHeight - 2), groupSettingText(keys[i]), font);
        label->setAlignment(ui::TextAlignment::Center);
        label->setTextColor(grey);
        // Measured at the column width with ample height, so only the wrapping decides the result.
        // The frame is 34 high: a text that needs 15 is within half of that, 17, and its label
        // shrinks to 15, while one that needs 30 keeps the full 34.
        const double needed = label->cellSizeForBounds(ui::Rect(0, 0, VMGroupSettingCellView::kColumnWidth, 1000)).height;
        if (i < 2 && needed <= label->frame().size.height / 2)
            label->setFrame(ui::Rect(x, 1, VMGroupSettingCellView::kColumnWidth, needed));
        m_headView->addSubview(label);
    }
    m_backgroundView->addSubview(m_headView);
}

void VMGroupSettingWindow::makeButtons(const ui::ViewRef& content)
{
    auto me = self<VMGroupSettingWindow>();
    m_resetButton = pushButton(ui::Rect(kMargin, kMargin, kButtonWidth, kButtonHeight),
                                           groupSettingText("LN_Group_Setting_Reset_Button_19895"));
    m_saveButton = pushButton(ui::Rect(kWidth - kMargin - kButtonWidth, kMargin, kButtonWidth, kButtonHeight),
                                          groupSettingText("Save"));
    // Placed from the save button's frame: Save is at x = 660 - 20 - 82 = 558, so Cancel is at 558
    // - 82 - 10 = 466.
    m_cancelButton = pushButton(
        ui::Rect(m_saveButton->frame().origin.x - kButtonWidth - 10, kMargin, kButtonWidth, kButtonHeight), groupSettingText("Cancel"));
    ui::bindAction(m_resetButton, me, &VMGroupSettingWindow::onResetClicked, "onResetClicked:");
    ui::bindAction(m_saveButton, me, &VMGroupSettingWindow::onSaveClicked, "onSaveClicked:");
    ui::bindAction(m_cancelButton, me, &VMGroupSettingWindow::onCancelClicked, "onCancelClicked:");
    for (const auto& button : { m_resetButton, m_saveButton, m_cancelButton })
        content->addSubview(button);
}

// Only prepares the sheet; onResetClicked attaches it to the window and closeResetWindow takes it
// off. One sheet serves every reset, so it has to outlive being closed.
void VMGroupSettingWindow::makeResetWindow()
{
    auto sheet = ui::Panel::create(ui::Rect(0, 0, kResetWidth, kResetHeight), ui::WindowStyle::Titled);
    sheet->setReleasedWhenClosed(false);
    auto content = BackgroundView::create(ui::Rect(0, 0, kResetWidth, kResetHeight));
    content->setBackGroundColor(ui::Color::whiteColor());
    sheet->setContentView(content);
    m_resetLabel = plainLabel(ui::Rect(kMargin, kResetHeight - 40, kResetWidth - 2 * kMargin, 20),
                                         groupSettingText("LN_Group_Setting_Reset_Button_19895"), ui::Font::boldSystemFontOfSize(14));
    m_resetWarnLabel = wrappingLabel(ui::Rect(kMargin, kResetHeight - 90, kResetWidth - 2 * kMargin, 44),
                                     groupSettingText("LN_Reset_Setting_Group_Label_19895"), ui::Font::systemFontOfSize(13));
    m_confirmButton = VMButton::create(ui::Rect(kResetWidth - kMargin - kButtonWidth, 15, kButtonWidth, kButtonHeight));
    m_confirmButton->setButtonStyle(VMButton::kStyleRounded);
    m_confirmButton->setTitle(groupSettingText("LN_Reset_Confirm_Button_Title_19895"));
    m_confirmButton->setNormalTitleColor(ui::Color::whiteColor());
    m_confirmButton->setBackgroundColor(groupSettingColor(31, 140, 254));
    m_confirmButton->setCornerRadius(4);
    // The carriage return lets the Return key press this button.
    m_confirmButton->setKeyEquivalent("\r");
    // Confirm is at x = 420 - 20 - 82 = 318, so Cancel is at 318 - 82 - 10 = 226.
    m_cancelResetBtn = pushButton(
        ui::Rect(m_confirmButton->frame().origin.x - kButtonWidth - 10, 15, kButtonWidth, kButtonHeight), groupSettingText("Cancel"));
    auto me = self<VMGroupSettingWindow>();
    ui::bindAction(m_confirmButton, me, &VMGroupSettingWindow::onConfirmResetClicked, "onConfirmResetClicked:");
    ui::bindAction(m_cancelResetBtn, me, &VMGroupSettingWindow::onCancelResetClicked, "onCancelResetClicked:");
    // The element type is spelled out because the labels and buttons have different pointer types,
    // from which a bare braced list could not deduce one.
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_resetLabel, m_resetWarnLabel, m_cancelResetBtn, m_confirmButton })
        content->addSubview(view);
    m_resetWindow = sheet;
}

// The heading is as high as its text needs, its top 18 points below the top
// of the content; the list area keeps its height, its top 16 points below the
// heading.
void VMGroupSettingWindow::placeList()
{
    const double width = kWidth - 2 * kMargin;
    // The text is measured at its full width with ample height, so the number of wrapped lines
    // decides the result. Rounding up keeps the last line from being cut off, and the lower bound
    // of 1 keeps an empty heading from getting no height.
    const double needed = std::max(1.0, std::ceil(m_preferredField->cellSizeForBounds(ui::Rect(0, 0, width, 1000)).height));
    m_preferredField->setFrame(ui::Rect(kMargin, kHeight - kHeadingTop - needed, width, needed));
    const ui::Rect list = m_backgroundView->frame();
    // Only y changes. A heading 32 high has its y at 540 - 18 - 32 = 490, and the list then goes
    // to 490 - 16 - 400 = 74, which is 22 above the buttons, whose top is at 52. Each further line
    // of heading moves the list down by the line's height.
    m_backgroundView->setFrameOrigin(ui::Point(list.origin.x, m_preferredField->frame().origin.y - kListGap - list.size.height));
}

// Joins a plain lead-in, the general setting in bold and a plain hint into one string, so that
// they wrap as a single paragraph. The heading field must exist, which is why the callers ask for
// window() first.
void VMGroupSettingWindow::setPreferredLabelTitle(const std::string& generalSetting)
{
    const ui::ColorRef grey = groupSettingColor(51, 51, 51);
    const ui::TextAttributes plain { .font = ui::Font::systemFontOfSize(13), .foregroundColor = grey };
    const ui::TextAttributes bold { .font = ui::Font::boldSystemFontOfSize(13), .foregroundColor = grey };
    ui::AttributedString heading;
    heading.append(groupSettingText("LN_Preferred_Notification_Label_19895") + "  ", plain);
    heading.append(generalSetting + ".", bold);
    heading.append("  " + groupSettingText("LN_Choose_Exception_Label_19895"), plain);
    m_preferredField->setAttributedStringValue(heading);
    // The new text can need another number of lines, so the layout has to follow after the text is
    // set, not before.
    placeList();
}
