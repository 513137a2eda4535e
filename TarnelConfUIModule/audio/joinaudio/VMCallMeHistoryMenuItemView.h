#pragma once

#include <memory>
#include <string>

#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/View.h"

// One row of the Call Me history menu: the country's flag, its name with
// the calling code on the left and the number right-aligned; or, as the
// clear item, a centred blue command. A click on the row chooses its menu
// item, as a click on a plain item would.
class VMCallMeHistoryMenuItemView : public ui::View {
public:
    static constexpr long kFlagTag = 0;
    static constexpr long kNameTag = 1;
    static constexpr long kNumberTag = 2;

    static std::shared_ptr<VMCallMeHistoryMenuItemView> create(const ui::Rect& frame);

    // Each setter ignores null (and, for the texts, empty text).
    void setCountryFlag(const ui::ImageRef& flag);
    void setCountryName(const std::string& name);
    void setPhoneNumber(const std::string& number);
    void setIsClearItem(bool isClearItem);
    bool isClearItem() const { return m_isClearItem; }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseUp(const ui::Event& event) override;

    const ui::ImageViewRef& flagView() const { return m_flagView; }
    const ui::TextFieldRef& nameField() const { return m_nameField; }
    const ui::TextFieldRef& numberField() const { return m_numberField; }

protected:
    explicit VMCallMeHistoryMenuItemView(const ui::Rect& frame);

private:
    void initSubviews();

    bool m_isClearItem { false };
    ui::ImageViewRef m_flagView;
    ui::TextFieldRef m_nameField;
    ui::TextFieldRef m_numberField;
};
