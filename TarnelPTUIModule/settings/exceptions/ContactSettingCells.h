#pragma once

#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/ProgressIndicator.h"
#include "ui/TableCellView.h"
#include "ui/TableRowView.h"
#include "ui/TextField.h"

class VMNotiContactsView;
class VPFriend;

// A contact of the contacts sheet: a checkbox titled with the contact's name,
// on while the contact is (or is about to become) an exception contact. It
// asks and tells the sheet that made it (not retained): the sheet makes its
// cells while it is itself being made, before the shared panel exists.
class VMContactSetting : public ui::TableCellView {
public:
    static constexpr long kCheckboxTag = 111;
    static constexpr const char* kIdentifier = "id_concact_setting_cellView";

    static std::shared_ptr<VMContactSetting> create(const ui::Rect& frame, const std::shared_ptr<VMNotiContactsView>& sheet);

    // Nothing for a contact without a name.
    void updateUI(const VPFriend& contact);
    // Tells the contacts sheet the new state of the box.
    void onCheckedBtnClicked();
    const ui::ButtonRef& checkbox() const { return m_checkbox; }
    const std::string& jid() const { return m_jid; }

private:
    explicit VMContactSetting(const ui::Rect& frame);
    void initSubviews();

    ui::ButtonRef m_checkbox;
    std::string m_jid;
    std::weak_ptr<VMNotiContactsView> m_sheet;
};

// The single row of a search that found nothing, or waits for the directory:
// a spinner while busy, else a line of text.
class VMProcessingCellView : public ui::TableCellView {
public:
    static constexpr long kLabelTag = 102;
    static constexpr const char* kIdentifier = "id_concact_searching_title_cellView";

    static std::shared_ptr<VMProcessingCellView> create(const ui::Rect& frame);
    ~VMProcessingCellView() override;

    bool isFlipped() const override { return true; }
    void updateProgressBar(bool busy, const std::string& text);
    const ui::ProgressIndicatorRef& spinner() const { return m_spinner; }
    const ui::TextFieldRef& label() const { return m_label; }

private:
    explicit VMProcessingCellView(const ui::Rect& frame);
    void initSubviews();

    ui::ProgressIndicatorRef m_spinner;
    ui::TextFieldRef m_label;
};

// The row of the contacts sheet: a light blue fill when selected, the cells
// keeping their light look.
class VMContactTableRowView : public ui::TableRowView {
public:
    static constexpr const char* kIdentifier = "id_concact_setting_rowView";

    static std::shared_ptr<VMContactTableRowView> create(const ui::Rect& frame);

    void drawSelectionInRect(const ui::Rect& dirtyRect) override;
    ui::BackgroundStyle interiorBackgroundStyle() const override { return ui::BackgroundStyle::Normal; }

private:
    explicit VMContactTableRowView(const ui::Rect& frame)
        : ui::TableRowView(frame)
    {
    }
};
