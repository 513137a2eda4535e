#pragma once

#include <memory>

#include "settings/statistics/VMDiagnosticInfo.h"
#include "ui/AttributedString.h"
#include "ui/TableView.h"

// Where a statistics table finds the row object behind a row, to colour it.
class VMDiagnosticRowSource {
public:
    virtual ~VMDiagnosticRowSource() = default;
    // Null outside the rows.
    virtual const VMDiagnosticInfo* getInfoInTableView(ui::TableView& tableView, long row) = 0;
};

// A statistics table: heading rows in gray 228, odd rows in gray 244, even
// rows white, under cells that draw one coloured text each.
class VMDiagnosticTableView : public ui::TableView {
public:
    static std::shared_ptr<VMDiagnosticTableView> create(const ui::Rect& frame = {});

    std::shared_ptr<VMDiagnosticRowSource> rowSource() const { return m_rowSource.lock(); }
    // Not retained; the table's delegate answers it.
    void setRowSource(const std::shared_ptr<VMDiagnosticRowSource>& source) { m_rowSource = source; }

    void drawBackgroundInClipRect(const ui::Rect& clipRect) override;

private:
    explicit VMDiagnosticTableView(const ui::Rect& frame) : ui::TableView(frame) { }

    std::weak_ptr<VMDiagnosticRowSource> m_rowSource;
};

// The text cell of the statistics tables: its attributed value drawn 20
// points in from the left and centred on the text's height, half a point up.
class VMDiagnosticCell : public ui::View {
public:
    static constexpr const char* kIdentifier = "VMDiagnosticCell";
    static std::shared_ptr<VMDiagnosticCell> create(const ui::Rect& frame = {});

    const ui::AttributedString& attributedValue() const { return m_value; }
    void setAttributedValue(ui::AttributedString value);
    // Where the text goes in the bounds.
    ui::Rect titleRect() const;

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    explicit VMDiagnosticCell(const ui::Rect& frame) : ui::View(frame) { }

    ui::AttributedString m_value;
};
