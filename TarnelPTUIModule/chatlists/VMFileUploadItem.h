#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chatlists/upload/VMFileUploadView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

class VMFileUploadItem;

// What a row of the upload window asks of its window.
class VMFileUploadItemDelegate {
public:
    virtual void itemNeedRemove(VMFileUploadItem& item) = 0;
    // The file is to take this name (extension included); NO keeps the old one.
    virtual bool item(VMFileUploadItem& item, const std::string& shouldRenameTo) = 0;

protected:
    ~VMFileUploadItemDelegate() = default;
};

// The in-place name editor of an upload row: it tells its row when it takes
// and leaves the keyboard.
class VMRenameTextField : public ui::TextField {
public:
    static std::shared_ptr<VMRenameTextField> create(const ui::Rect& frame);
    // Not retained.
    void setRow(VMFileUploadItem* row) { m_row = row; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

protected:
    explicit VMRenameTextField(const ui::Rect& frame) : ui::TextField(frame) { }

private:
    VMFileUploadItem* m_row { nullptr };
};

// One file chosen for upload: its icon, name and size; under the pointer
// Rename and Delete; renaming edits the name without its extension in place
// with Apply and Cancel; a file that cannot be uploaded shows a red notice
// and only Delete.
class VMFileUploadItem : public ui::ViewController, public ui::TextFieldDelegate, public VMFileUploadViewDelegate {
public:
    static constexpr double kWidth = 440;
    static constexpr double kHeight = 50;
    static constexpr double kTitleWidthHovered = 231;
    static constexpr double kTitleWidth = 342;

    static std::vector<std::shared_ptr<VMFileUploadItem>> itemsWithRepresentedObjects(const std::vector<std::string>& paths);
    // initWithRepresentedObject: the row of the file at the path, its view loaded.
    static std::shared_ptr<VMFileUploadItem> create(const std::string& path);
    ~VMFileUploadItem() override;

    const std::string& fullPath() const { return m_path; }
    // The window moved the file (its staged copy) to a new path.
    void setFullPath(const std::string& path) { m_path = path; }
    // Not retained.
    void setDelegate(VMFileUploadItemDelegate* delegate) { m_delegate = delegate; }
    bool validate() const;
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    bool mouseHover() const { return m_mouseHover; }
    void updateUI();
    void updateState();

    void resignEditingIfNedeed() { leaveEditing(); }
    void performRename();
    void performDelete();
    void performCancle() { leaveEditing(); }
    void performApply();
    void renameTextFieldBecomeFirstResponder() { }
    void renameTextFieldResignFirstResponder() { leaveEditing(); }

    void fileUploadViewHoverOn(VMFileUploadView& view) override;
    void fileUploadViewHoverOut(VMFileUploadView& view) override;
    void controlTextDidEndEditing(ui::TextField& field, ui::TextMovement movement) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;

    std::shared_ptr<VMFileUploadView> uploadView() const;
    const std::shared_ptr<ui::ImageView>& viewIcon() const { return m_viewIcon; }
    const ui::TextFieldRef& txtTitle() const { return m_txtTitle; }
    const ui::TextFieldRef& txtDescription() const { return m_txtDescription; }
    const std::shared_ptr<VMRenameTextField>& txtRename() const { return m_txtRename; }
    const ui::ViewRef& viewControl() const { return m_viewControl; }
    const ui::ViewRef& viewNomal() const { return m_viewNomal; }
    const ui::ViewRef& viewEditing() const { return m_viewEditing; }
    const ui::ViewRef& viewBigFile() const { return m_viewBigFile; }
    const ui::ButtonRef& btnRename() const { return m_btnRename; }
    const ui::ButtonRef& btnDelete() const { return m_btnDelete; }
    const ui::ButtonRef& btnApply() const { return m_btnApply; }
    const ui::ButtonRef& btnCancle() const { return m_btnCancle; }
    const ui::ButtonRef& btnBigDelete() const { return m_btnBigDelete; }

protected:
    explicit VMFileUploadItem(std::string path) : m_path(std::move(path)) { }
    void loadView() override;

private:
    void makeTexts(const ui::ViewRef& root);
    void makeControls(const ui::ViewRef& root);
    void awakeFromNib();
    void leaveEditing();
    void setTitleWidth(double width);

    std::string m_path;
    VMFileUploadItemDelegate* m_delegate { nullptr };
    bool m_mouseHover { false };
    bool m_editing { false };
    std::shared_ptr<ui::ImageView> m_viewIcon;
    ui::TextFieldRef m_txtTitle;
    ui::TextFieldRef m_txtDescription;
    std::shared_ptr<VMRenameTextField> m_txtRename;
    ui::ViewRef m_viewControl;
    ui::ViewRef m_viewNomal;
    ui::ViewRef m_viewEditing;
    ui::ViewRef m_viewBigFile;
    ui::ButtonRef m_btnRename;
    ui::ButtonRef m_btnDelete;
    ui::ButtonRef m_btnApply;
    ui::ButtonRef m_btnCancle;
    ui::ButtonRef m_btnBigDelete;
};
