#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/Color.h"
#include "ui/TableView.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

class VMChatTableView;

namespace chatwindows {

// What the chat windows' two list popups (members to mention, contacts to
// invite) share: the entries (dictionaries with "name", "jid", "image"), the
// row the arrow keys move, a borderless window with a table of named
// columns, and a clicked row handed to the popup's delegate.
class ChatPopupList : public ui::WindowController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // Its window is loaded and on screen.
    bool isVisible() { return isWindowLoaded() && window()->isVisible(); }
    const base::Array& data() const { return m_dataArray; }
    // -1 before the first entries came.
    int64_t selectedIndex() const { return m_selectedIndex; }
    // The selected entry (or its "name"); nil when the index lies outside the list.
    virtual std::optional<base::Dictionary> getSelectedUserInfo();
    std::optional<std::string> getSelectedUseName();
    // One row down or up, scrolled into view; never past either end. Up from
    // no selection goes to the last row.
    virtual void selectNextUser();
    virtual void selectPreviousUser();
    // A click on a row: the delegate gets the row's entry.
    void cellCliecked(long row);
    const std::shared_ptr<VMChatTableView>& tableView() const { return m_tableView; }

    long numberOfRowsInTableView(ui::TableView&) override { return static_cast<long>(m_dataArray.size()); }
    base::Value objectValueForTableColumn(ui::TableView&, ui::TableColumn* column, long row) override;

protected:
    struct Layout {
        double width { 0 };
        double rowHeight { 0 };
        double rowSpacing { 2 };
        // Where the list's scroll view sits in the window.
        double listY { 0 };
        ui::ColorRef selectedColor;
        std::vector<std::string> columns;
        std::string imageColumn { "image" };
    };

    ChatPopupList() = default;
    // The window (made borderless by the popup), its content view and the
    // scrolled table with the layout's columns, clicks going to cellCliecked.
    void buildList(const ui::WindowRef& popup, const ui::ViewRef& content, const Layout& layout);
    // The table shows the controller's entries from now on.
    void connectTable();
    // Data source, delegate and action cleared; the entries released.
    void disconnectTable();
    const base::Dictionary* entryAt(long row) const;
    // The row becomes the selected one, shown and scrolled to.
    void selectRow(int64_t row);
    // The content height of n rows: up to six rows of row height + spacing.
    double contentHeightFor(size_t count) const;
    virtual void tellDelegate(const base::Dictionary& entry) = 0;
    static std::string textOf(const base::Dictionary& entry, const char* key);

    base::Array m_dataArray;
    int64_t m_selectedIndex { -1 };
    std::shared_ptr<VMChatTableView> m_tableView;
    Layout m_layout;
};

// The popups' window: borderless, see-through around its content, one level
// above normal windows, kept for the next showing when it closes. It answers
// invisibleInSharing, so the meeting's remote control can switch its mouse
// handling.
class ChatPopupWindow : public ui::Window {
public:
    void invisibleInSharing() { }

protected:
    explicit ChatPopupWindow(const ui::Rect& contentRect);
    void setUpPopup();
};

// The popups' content: clear, with a white rounded rectangle over its bounds.
class ChatPopupContentView : public ui::View {
public:
    double cornerRadius() const { return m_cornerRadius; }
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    ChatPopupContentView(const ui::Rect& frame, double cornerRadius)
        : ui::View(frame)
        , m_cornerRadius(cornerRadius)
    {
    }

private:
    double m_cornerRadius;
};

// A round picture: the image drawn into `square`, clipped to its inscribed
// circle, source-over, fully opaque, respecting a flipped view.
void drawImageInCircle(const ui::ImageRef& image, const ui::Rect& square);

// A row's text: not editable, no border or background, one line cut at the tail.
std::shared_ptr<ui::TextField> makePopupText(const std::string& text, const ui::FontRef& font, const ui::ColorRef& colour);

} // namespace chatwindows
