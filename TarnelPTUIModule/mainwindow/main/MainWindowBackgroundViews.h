#pragma once

#include <memory>

#include "ui/View.h"

// The plain backgrounds of the main window's layout: each fills its bounds
// (or bands of them) with one colour.

// Device grey 232/255 behind the old contacts page.
class VMOldContactsBackgroundView : public ui::View {
public:
    static std::shared_ptr<VMOldContactsBackgroundView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    using ui::View::View;
};

// The meeting list page: its top 54 points in device grey 236/255, then the
// lowest 522 points in white (drawn last).
class VPMainMeetingListBackgroundView : public ui::View {
public:
    static std::shared_ptr<VPMainMeetingListBackgroundView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    using ui::View::View;
};

// The new-version bar: device (0.8, 0.29, 0.46).
class VPUpdateBackgroundView : public ui::View {
public:
    static std::shared_ptr<VPUpdateBackgroundView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    using ui::View::View;
};

// White behind the main window's pages.
class VMPTMainBackgroundView : public ui::View {
public:
    static std::shared_ptr<VMPTMainBackgroundView> create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

private:
    using ui::View::View;
};
