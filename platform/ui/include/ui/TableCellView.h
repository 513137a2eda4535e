#pragma once

#include <memory>

#include "base/Value.h"
#include "ui/TableRowView.h"
#include "ui/View.h"

namespace ui {

class TableCellView;
using TableCellViewRef = std::shared_ptr<TableCellView>;
class TextField;
class ImageView;

// The usual cell view of a view-based table: a view with an object value
// and outlets to the text field and image view that show it. Editing a cell
// of the table edits its text field. The row sets the background style of
// its cells (emphasised over an emphasised selection). Unlike the table and
// its row views, a cell view keeps the default coordinates: y grows upwards
// from its bottom edge.
class TableCellView : public View {
public:
    static TableCellViewRef create(const Rect& frame = {});

    // Outlets; the views are normally subviews of the cell (not retained).
    std::shared_ptr<TextField> textField() const { return m_textField.lock(); }
    void setTextField(const std::shared_ptr<TextField>& field) { m_textField = field; }
    std::shared_ptr<ImageView> imageView() const { return m_imageView.lock(); }
    void setImageView(const std::shared_ptr<ImageView>& view) { m_imageView = view; }

    const base::Value& objectValue() const { return m_objectValue; }
    virtual void setObjectValue(base::Value value) { m_objectValue = std::move(value); }
    BackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    virtual void setBackgroundStyle(BackgroundStyle style) { m_backgroundStyle = style; }

protected:
    explicit TableCellView(const Rect& frame) : View(frame) { }

private:
    std::weak_ptr<TextField> m_textField;
    std::weak_ptr<ImageView> m_imageView;
    base::Value m_objectValue;
    BackgroundStyle m_backgroundStyle { BackgroundStyle::Normal };
};

} // namespace ui
