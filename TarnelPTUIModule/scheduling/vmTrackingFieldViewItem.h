#pragma once

#include <memory>
#include <string>

#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/ViewController.h"

class VPMaxLengthFormatter;
class vmTrackingFieldContent;
namespace ui {
class ComboBox;
}

// The view of one tracking-field row; it adds no behaviour of its own.
class vmTrackingFieldItemView : public ui::View {
public:
    static std::shared_ptr<vmTrackingFieldItemView> create(const ui::Rect& frame);

protected:
    using ui::View::View;
};

// One row of the tracking-fields box: the field's name, an editable combo box
// with the values the account offers, and "(Optional)" for a field that may
// stay empty. Every change of the value is announced with
// "kNoti_Schedule_TrackingFieldValueChanged", so the window re-checks whether
// it may save.
class vmTrackingFieldViewItem : public ui::ViewController, public ui::TextFieldDelegate {
public:
    static constexpr const char* kValueChangedNotification = "kNoti_Schedule_TrackingFieldValueChanged";
    static constexpr const char* kOfferedValuesSeparator = "^^^";
    static constexpr int kMaxValueLength = 50;
    static constexpr double kRowHeight = 45;

    static std::shared_ptr<vmTrackingFieldViewItem> init();
    ~vmTrackingFieldViewItem() override;

    void loadView() override;
    void awakeFromNib();
    void initFields();
    // The combo box's text without white space and line ends at either end.
    std::string currentTrackingFieldValue() const;
    void updateCurrentValue(const std::string& value);
    void onClickTrackingValueCombox();
    void controlTextDidChange(ui::TextField& field) override;
    void cleanup();

    const std::shared_ptr<vmTrackingFieldContent>& trackingFieldContent() const { return m_trackingFieldContent; }
    void setTrackingFieldContent(std::shared_ptr<vmTrackingFieldContent> content) { m_trackingFieldContent = std::move(content); }

    const ui::TextFieldRef& label() const { return m_label; }
    const std::shared_ptr<ui::ComboBox>& comboBox() const { return m_comboBox; }
    const ui::TextFieldRef& optionalLabel() const { return m_optionalLabel; }

protected:
    vmTrackingFieldViewItem() = default;

private:
    std::shared_ptr<vmTrackingFieldContent> m_trackingFieldContent;
    ui::TextFieldRef m_label;
    std::shared_ptr<ui::ComboBox> m_comboBox;
    ui::TextFieldRef m_optionalLabel;
    std::shared_ptr<VPMaxLengthFormatter> m_maxLengthFormatterForInputValue;
};
