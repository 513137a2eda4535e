#pragma once

#include <memory>

#include "ui/Event.h"
#include "ui/ImageView.h"
#include "ui/TableCellView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

class VMCallHistoryItem;

// The call history's table: it takes the keyboard; the space key goes up to
// the history view, which calls the selected row back.
class VMHistoryTableView : public ui::TableView {
public:
    static constexpr uint16_t kSpaceKeyCode = 49;
    static std::shared_ptr<VMHistoryTableView> create(const ui::Rect& frame);

    bool acceptsFirstResponder() override { return true; }
    void keyDown(const ui::Event& event) override;

protected:
    using ui::TableView::TableView;
};

// A row that highlights under the pointer. At most one row view of the
// process is highlighted: highlighting one clears the one before.
class VMHistoryBaseView : public ui::TableCellView {
public:
    ~VMHistoryBaseView() override;

    bool isEntered() const { return m_isEntered; }
    void setIsEntered(bool entered) { m_isEntered = entered; }
    virtual void enterView();
    virtual void exitView();
    static void exitLastEnterdView();
    // The highlighted row view; null when none.
    static VMHistoryBaseView* lastEnteredView();

protected:
    using ui::TableCellView::TableCellView;

private:
    bool m_isEntered { false };
};

// One call of the history: direction mark, name, number or call kind, time.
class VMHistoryCellView : public VMHistoryBaseView {
public:
    static constexpr double kRowHeight = 58;
    static std::shared_ptr<VMHistoryCellView> create(const ui::Rect& frame);
    ~VMHistoryCellView() override;

    bool isFlipped() const override { return true; }
    void enterView() override;
    void exitView() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    // A right click goes to the list around the row.
    void rightMouseDown(const ui::Event& event) override;

    const std::shared_ptr<VMCallHistoryItem>& callHistoryItem() const { return m_callHistoryItem; }
    void setCallHistoryItem(const std::shared_ptr<VMCallHistoryItem>& item) { m_callHistoryItem = item; }
    void updateUI();

    const std::shared_ptr<ui::ImageView>& callStatusView() const { return m_callStatusView; }
    const ui::TextFieldRef& userNameField() const { return m_userNameFiled; }
    const ui::TextFieldRef& userSIPNumField() const { return m_userSIPNumFiled; }
    const ui::TextFieldRef& timeField() const { return m_SIPTimeFiled; }

protected:
    using VMHistoryBaseView::VMHistoryBaseView;

private:
    void initSubviews();
    void fillNameAndNumber();
    void placeNameAndMark();
    void fillTime();

    std::shared_ptr<ui::ImageView> m_callStatusView;
    ui::TextFieldRef m_userNameFiled;
    ui::TextFieldRef m_userSIPNumFiled;
    ui::TextFieldRef m_SIPTimeFiled;
    std::shared_ptr<VMCallHistoryItem> m_callHistoryItem;
};
