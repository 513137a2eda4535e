/*
 * Declares the controller that shows the statistics tables and acts as data source and delegate
 * for all of them. It keeps its own copy of the rows for each table, and the table callbacks
 * receive the table view as an argument, so one set of methods can serve the four tables by
 * choosing the matching array. The figures come from a manager it points to but does not own.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/statistics/DiagnosticViewOutlets.h"
#include "settings/statistics/VMDiagnosticInfo.h"
#include "settings/statistics/VMDiagnosticTableView.h"
#include "ui/TabView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class VMDiagnosticMgr;

// The statistics pane's view: the overall page with the processor and memory
// bars above a small table, and one table each for audio, video and screen
// sharing, refreshed from VMDiagnosticMgr. The window's height follows the
// selected page.
class VMDiagnosticViewController : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public ui::TabViewDelegate,
                                   public VMDiagnosticRowSource {
public:
    using InfoArray = std::optional<std::vector<VMDiagnosticInfo>>;

    // The constructor is protected, so outside code gets an instance only through here, already
    // held by a shared pointer.
    static std::shared_ptr<VMDiagnosticViewController> create();
    ~VMDiagnosticViewController() override;

    VMDiagnosticMgr* diagnosticMgr() const { return m_diagnosticMgr; }
    // Not retained: the manager owns this controller.
    void setDiagnosticMgr(VMDiagnosticMgr* manager) { m_diagnosticMgr = manager; }
    // An absent array and an empty one are different states: the manager gives none when the
    // interface behind a table is missing. Test the optional before using the vector.
    const InfoArray& audioInfoArray() const { return m_audioInfoArray; }
    const InfoArray& videoInfoArray() const { return m_videoInfoArray; }
    const InfoArray& screenShareInfoArray() const { return m_screenShareInfoArray; }
    const InfoArray& overallInfoArray() const { return m_overallInfoArray; }
    const std::optional<VMDiagnosticOverallInfo>& overallInfo() const { return m_overallInfo; }

    void loadView() override;
    void updateInfoArray();
    void updateOverallInfo();
    float getNeededWindowHeight();
    float calculateWindowHeightForTab(const std::string& identifier);
    float calculateWindowHeightForTableView(ui::TableView* tableView);
    static float getTitleBarHeight();
    // The result has two levels to check, the pointer itself and then the optional it points to,
    // before any row is read.
    const InfoArray* dataArrayForTableView(const ui::TableView& tableView) const;
    const VMDiagnosticInfo* getInfoInTableView(ui::TableView& tableView, long row) override;
    void cleanUp();

    // The layout's parts; loaded with the view.
    const DiagnosticViewOutlets& outlets();

    // Data source and delegate of the four tables.
    long numberOfRowsInTableView(ui::TableView& tableView) override;
    base::Value objectValueForTableColumn(ui::TableView& tableView, ui::TableColumn* column, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView& tableView, ui::TableColumn* column, long row) override;
    double heightOfRow(ui::TableView& tableView, long row) override;
    // Rows are for reading only, so selection is refused for any table and row.
    bool shouldSelectRow(ui::TableView&, long) override { return false; }
    void didSelectTabViewItem(ui::TabView& tabView, ui::TabViewItem* item) override;

protected:
    VMDiagnosticViewController() = default;

private:
    const ui::AttributedString* cellValue(ui::TableView& tableView, ui::TableColumn* column, long row);
    void wireTables();

    // Null until setDiagnosticMgr is called. A shared pointer here would form a cycle with the
    // manager's own pointer to this controller, and neither would be freed.
    VMDiagnosticMgr* m_diagnosticMgr { nullptr };
    DiagnosticViewOutlets m_outlets;
    // The accessors return references to these fields, so a caller that keeps one sees the new
    // rows after a refresh, while a pointer to a single row does not survive the replacement of
    // its array.
    InfoArray m_audioInfoArray;
    InfoArray m_videoInfoArray;
    InfoArray m_screenShareInfoArray;
    InfoArray m_overallInfoArray;
    std::optional<VMDiagnosticOverallInfo> m_overallInfo;
};
