/*
 * Builds an alert's panel and gets its answer, either from a person pressing a button or from an
 * installed script. Both ways of showing it first run layout(), which stacks texts, accessory view
 * and checkbox in a column, sizes the panel to fit and lines the buttons up along the bottom. A
 * pressed button reports its code through buttonPressed, which ends the session or sheet of the
 * panel. A script, when set, supplies the response instead.
 */
#include "ui/Alert.h"

#include <algorithm>

#include "ModalRun.h"
#include "base/Singleton.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"

namespace ui {

namespace {

constexpr double kAlertWidth = 420;
constexpr double kMargin = 20;
constexpr double kIconSize = 64;
constexpr double kGap = 8;
constexpr double kButtonGap = 12;
constexpr double kMinimumButtonWidth = 82;

// The script that answers alerts in tests; fresh (empty) in each test.
Alert::Script* sharedScript()
{
    static base::Singleton<Alert::Script> instance([] { return std::make_shared<Alert::Script>(); });
    return instance.get();
}

// Places views from the top down in a column (the window system's origin is
// at the bottom, so the frames are set once the column's top is known).
class TopDownColumn {
public:
    TopDownColumn(double x, double width)
        : m_x(x)
        , m_width(width)
    {
    }
    // A stretched view takes the column's width, another keeps its own.
    void add(const ViewRef& view, double height, bool stretch)
    {
        // Records the distance from the column's top, with a gap counted after each item. Heights
        // 20 and 30 get offsets 0 and 28, and m_used ends at 66; height() takes the last gap off
        // again and gives 58.
        m_items.push_back({ view, m_used, height, stretch });
        m_used += height + kGap;
    }
    double height() const { return m_items.empty() ? 0 : m_used - kGap; }
    void placeIn(View& content, double top) const
    {
        for (const auto& item : m_items) {
            double width = item.stretch ? m_width : item.view->frame().size.width;
            // The y axis points up, so an item's lower edge is the top less its offset and its own
            // height: with top 200, offset 28 and height 30 it is 142.
            item.view->setFrame(Rect(m_x, top - item.offset - item.height, width, item.height));
            content.addSubview(item.view);
        }
    }

private:
    struct Item {
        ViewRef view;
        double offset;
        double height;
        bool stretch;
    };
    double m_x;
    double m_width;
    double m_used { 0 };
    std::vector<Item> m_items;
};

// A wrapping label of the column's width and the height its text needs there.
void addLabel(TopDownColumn& column, const std::string& text, const FontRef& font, const ColorRef& color,
              double width)
{
    auto label = TextField::wrappingLabelWithString(text);
    label->setFont(font);
    if (color)
        label->setTextColor(color);
    // Measured with the same font and width the label is shown with; a change to one of them must
    // be made in both places, or text is cut off or leaves a hole.
    double height = TextMeasurer::shared()->heightForWidth(AttributedString(text, { .font = font }), width);
    column.add(label, height, true);
}

} // namespace

std::shared_ptr<Alert> Alert::create() { return std::shared_ptr<Alert>(new Alert()); }

void Alert::setScript(Script script)
{
    if (auto* current = sharedScript())
        *current = std::move(script);
}

ButtonRef Alert::addButtonWithTitle(std::string title)
{
    // Codes follow the order of adding: the third button answers kAlertFirstButtonReturn + 2. The
    // action holds the alert weakly because the alert keeps its buttons, and a strong pointer in
    // there would keep both alive for good.
    ModalResponse code = kAlertFirstButtonReturn + ModalResponse(m_buttons.size());
    std::weak_ptr<Alert> weak = weakSelf<Alert>();
    auto button = Button::buttonWithTitle(title, [weak, code](Control&) {
        if (auto alert = weak.lock())
            alert->buttonPressed(code);
    });
    button->setTag(code);
    // The first button takes Return whatever its title, so "Cancel" gets Escape just when it is
    // added later.
    if (m_buttons.empty())
        button->setKeyEquivalent("\r");
    else if (title == "Cancel")
        button->setKeyEquivalent("\x1b");
    m_buttons.push_back(button);
    return button;
}

ButtonRef Alert::suppressionButton()
{
    if (!m_suppressionButton)
        m_suppressionButton = Button::checkboxWithTitle("Do not show this message again");
    return m_suppressionButton;
}

void Alert::ensureButton()
{
    // Without a button a person would have nothing to answer with, so an alert that was given none
    // gets an OK button when it is laid out.
    if (m_buttons.empty())
        addButtonWithTitle("OK");
}

// Icon at the left; message, informative text, accessory view and checkbox
// in a column beside it; the buttons in a row along the bottom, the first at
// the right.
void Alert::layout()
{
    ensureButton();
    // With an icon the text starts at 20 + 64 + 20 = 104 and is 420 - 104 - 20 = 296 wide; without
    // one it starts at 20 and is 380 wide.
    double textX = kMargin + (m_icon ? kIconSize + kMargin : 0);
    double textWidth = kAlertWidth - textX - kMargin;
    TopDownColumn column(textX, textWidth);
    if (!m_messageText.empty())
        addLabel(column, m_messageText, Font::boldSystemFontOfSize(13), m_textColor, textWidth);
    if (!m_informativeText.empty())
        addLabel(column, m_informativeText, Font::systemFontOfSize(11), m_textColor, textWidth);
    if (m_accessoryView)
        column.add(m_accessoryView, m_accessoryView->frame().size.height, false);
    if (m_showsSuppressionButton)
        column.add(suppressionButton(), suppressionButton()->frame().size.height, false);

    double buttonHeight = 0;
    for (const auto& button : m_buttons)
        buttonHeight = std::max(buttonHeight, button->frame().size.height);
    // A short text beside an icon must still leave room for the icon, so the taller of the two
    // sets the height above the buttons.
    double upperHeight = std::max(column.height(), m_icon ? kIconSize : 0.0);
    double contentHeight = kMargin + upperHeight + kMargin + buttonHeight + kMargin;

    auto content = View::create(Rect(0, 0, kAlertWidth, contentHeight));
    double top = contentHeight - kMargin;
    if (m_icon) {
        auto icon = ImageView::imageViewWithImage(m_icon);
        icon->setFrame(Rect(kMargin, top - kIconSize, kIconSize, kIconSize));
        content->addSubview(icon);
    }
    column.placeIn(*content, top);
    placeButtons(*content);
    // The panel is made once and kept, while its content is built anew on each layout, so texts or
    // buttons changed between two showings appear in the next one.
    if (!m_window) {
        m_window = Panel::create(Rect(0, 0, kAlertWidth, contentHeight), WindowStyle::Titled);
        m_window->setLevel(WindowLevel::ModalPanel);
    }
    m_window->setContentSize({ kAlertWidth, contentHeight });
    m_window->setContentView(content);
    m_window->center();
}

void Alert::placeButtons(View& content) const
{
    double right = kAlertWidth - kMargin;
    for (const auto& button : m_buttons) {
        // Buttons go from right to left. With the minimum width of 82 the first spans 318 to 400,
        // and the next ends at 306, after the gap of 12.
        double width = std::max(button->frame().size.width, kMinimumButtonWidth);
        button->setFrame(Rect(right - width, kMargin, width, button->frame().size.height));
        content.addSubview(button);
        right -= width + kButtonGap;
    }
}

ModalResponse Alert::runModal()
{
    layout();
    // The script is asked after layout(), so it can inspect the finished panel, and its answer is
    // returned without a modal session being run.
    if (auto* script = sharedScript(); script && *script)
        return (*script)(*this);
    return modalrun::runModal(m_window);
}

void Alert::beginSheetModalForWindow(const WindowRef& window, Completion completion)
{
    // With no window to attach to, the alert runs as a modal panel: this call blocks, and the
    // completion runs before it returns.
    if (!window) {
        ModalResponse response = runModal();
        if (completion)
            completion(response);
        return;
    }
    layout();
    modalrun::beginSheet(window, m_window, std::move(completion));
    // The script answers just when this panel really is the window's attached sheet. The answer is
    // handed to endSheetLater, not delivered through a direct end here.
    if (auto* script = sharedScript(); script && *script && window->attachedSheet() == m_window)
        modalrun::endSheetLater(m_window, (*script)(*this));
}

void Alert::buttonPressed(ModalResponse code) { modalrun::end(m_window, code); }

} // namespace ui
