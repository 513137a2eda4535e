#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/ScrollView.h"
#include "ui/TextView.h"

// The text field of the Q&A inputs (answers and the question box): a text
// view that shows a grey placeholder while it holds no text.
class VMQAInputTextView : public ui::TextView {
public:
    static std::shared_ptr<VMQAInputTextView> create(const ui::Rect& frame = {});
    ~VMQAInputTextView() override;

    const std::optional<std::string>& placeHolderString() const { return m_placeHolderString; }
    void setPlaceHolderString(std::optional<std::string> placeholder) { m_placeHolderString = std::move(placeholder); }
    // The placeholder becomes the localized text of `key`.
    void resetplaceHolderString(const std::string& key);
    // The placeholder of a text view loaded from a layout file.
    void awakeFromNib();
    bool showsPlaceHolder() const { return m_placeHolderString && string().empty(); }
    void drawRect(const ui::Rect& dirtyRect) override;
    void cleanUp();

protected:
    using ui::TextView::TextView;

private:
    std::optional<std::string> m_placeHolderString;
};

// The scroll view around a Q&A text field; it never shows a focus ring.
class InputScrollView : public ui::ScrollView {
public:
    static std::shared_ptr<InputScrollView> create(const ui::Rect& frame = {});

protected:
    using ui::ScrollView::ScrollView;
};

// The scroll view around a question block's answer field; like the question
// input's, it never shows a focus ring.
class VMAnswerInputScrollView : public InputScrollView {
public:
    static std::shared_ptr<VMAnswerInputScrollView> create(const ui::Rect& frame = {});

protected:
    using InputScrollView::InputScrollView;
};
