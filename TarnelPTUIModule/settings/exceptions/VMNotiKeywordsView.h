#pragma once

#include <memory>
#include <string_view>

#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextViewDelegate.h"
#include "ui/View.h"

class VMPlaceholderTextView;

// The content of the keywords sheet: a title, a description, the keywords as
// one text, Done and Cancel. Done replaces the stored keywords with the text;
// both close the sheet and have the notifications tab refresh its button.
class VMNotiKeywordsView : public ui::View, public ui::TextViewDelegate {
public:
    static std::shared_ptr<VMNotiKeywordsView> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }

    void initSubViews();
    // Before the sheet shows: the stored keywords, Done disabled.
    void updateUI();
    void textDidChange(ui::TextView& textView) override;
    // Tab and Backtab move the keyboard on instead of typing a tab.
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;
    void onAddBtnClicked();
    void onCancelBtnClicked();
    void updateKeywordsBtnTitle();
    void cleanUp();

    const ui::TextFieldRef& tfTitle() const { return m_tfTitle; }
    const ui::TextFieldRef& tfDescription() const { return m_tfDescription; }
    const ui::ScrollViewRef& scollView() const { return m_scollView; }
    const std::shared_ptr<VMPlaceholderTextView>& tvKeywords() const { return m_tvKeywords; }
    const ui::ButtonRef& btAdd() const { return m_btAdd; }
    const ui::ButtonRef& btCancel() const { return m_btCancel; }

private:
    explicit VMNotiKeywordsView(const ui::Rect& frame);
    void closeSheet();

    ui::TextFieldRef m_tfTitle;
    ui::TextFieldRef m_tfDescription;
    ui::ScrollViewRef m_scollView;
    std::shared_ptr<VMPlaceholderTextView> m_tvKeywords;
    ui::ButtonRef m_btAdd;
    ui::ButtonRef m_btCancel;
};
