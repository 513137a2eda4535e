#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Value.h"
#include "ui/Event.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

class VMChatRoundedCornersView;
class VMChatSearchMenuViewController;

namespace ui {
class Box;
class TrackingArea;
} // namespace ui

// What the chat search drop-down tells the controller it serves.
class VMChatSearchMenuDelegate {
public:
    virtual ~VMChatSearchMenuDelegate() = default;
    // A clicked row's entry ({"name", "jid", "isGroup"}; the plain-text row has no "jid").
    virtual void selectSearchInfo(const base::Dictionary& /*entry*/) { }
};

// The drop-down under a chat search field, one for the process: a row
// offering to search the messages for the text typed, then up to ten
// contacts and ten group chats that match it. Arrow keys and the pointer
// move the highlight; a click hands the row to the delegate and closes it.
class VMChatSearchMenuWindowController : public ui::WindowController {
public:
    static constexpr double kMenuWidth = 250;
    static constexpr size_t kMaxRowsPerSection = 10;

    static VMChatSearchMenuWindowController* sharedController();

    ~VMChatSearchMenuWindowController() override;

    // Its window is loaded and on screen.
    bool isVisible() { return isWindowLoaded() && window()->isVisible(); }
    const std::string& searchKey() const { return m_searchKey; }
    void setSearchKey(const std::string& key) { m_searchKey = key; }
    // Not retained; cleared whenever the menu closes.
    void setDelegate(const std::shared_ptr<VMChatSearchMenuDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<VMChatSearchMenuDelegate> delegate() const { return m_delegate.lock(); }

    // Opens under the field, as a child window of the field's window.
    void initMenuWithTextFiled(const std::shared_ptr<ui::TextField>& field);
    // Builds the rows again for the current key.
    void relayoutWindow();
    void cancelMenu();
    void cleanUp() { cancelMenu(); }

    void moveUp();
    void moveDown();
    void setSelectedViewCtrl(const std::shared_ptr<VMChatSearchMenuViewController>& row);
    std::shared_ptr<VMChatSearchMenuViewController> selectedViewCtrl() const { return m_selectedViewCtrl.lock(); }
    // The highlighted row's entry; nil when none is.
    std::optional<base::Dictionary> selectedInfo() const;
    std::optional<std::string> selectedString() const;

    const std::vector<std::shared_ptr<VMChatSearchMenuViewController>>& viewControllers() const { return m_viewControllers; }
    const std::vector<std::shared_ptr<ui::TrackingArea>>& trackingAreas() const { return m_trackingAreas; }
    const std::shared_ptr<ui::Box>& contactsSeparator() const { return m_contactsSeparator; }
    const std::shared_ptr<ui::Box>& groupsSeparator() const { return m_groupsSeparator; }
    std::shared_ptr<VMChatRoundedCornersView> roundedView();

    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    std::shared_ptr<ui::TrackingArea> trackingAreaForView(const std::shared_ptr<VMChatSearchMenuViewController>& row);

protected:
    VMChatSearchMenuWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    using Row = std::shared_ptr<VMChatSearchMenuViewController>;

    void placeUnderField(const ui::TextField& field);
    void watchClicks(const std::shared_ptr<ui::TextField>& field);
    ui::EventRef filterClick(const ui::EventRef& event, const std::shared_ptr<ui::TextField>& field);
    void removeRows();
    double addRow(const Row& row, double y);
    double addSection(const std::shared_ptr<ui::Box>& separator, const char* title,
                      const std::vector<Row>& rows, double y);
    std::vector<Row> matchedRows(bool groups) const;
    void fitHeight(double contentBottom);
    std::vector<Row> selectableRows() const;

    std::vector<Row> m_viewControllers;
    std::vector<std::shared_ptr<ui::TrackingArea>> m_trackingAreas;
    std::weak_ptr<VMChatSearchMenuViewController> m_selectedViewCtrl;
    std::string m_searchKey;
    std::weak_ptr<VMChatSearchMenuDelegate> m_delegate;
    std::shared_ptr<ui::Box> m_contactsSeparator;
    std::shared_ptr<ui::Box> m_groupsSeparator;
    // The click monitor and the field window's resign-key observer, while open.
    base::Subscriptions m_openSubscriptions;
};
