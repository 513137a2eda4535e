#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Forward.h"
#include "ui/Toolbar.h"

// What the Settings window's layout holds: the window, its toolbar and the
// panes of the tabs (the general, audio, video, recording, feedback, account
// and accessibility panes come from their own tab objects).
struct SettingWindowOutlets {
    std::shared_ptr<ui::Panel> window;
    std::shared_ptr<ui::Toolbar> toolbar;
    ui::ViewRef generalView;
    ui::ViewRef audioView;
    ui::ViewRef videoView;
    ui::ViewRef recordView;
    ui::ViewRef accountView;
    ui::ViewRef statisticView;
    ui::ViewRef feedbackView;
    ui::ViewRef accessibilityView;
    ui::ViewRef notificationsView;
};

namespace setting_window_layout {

// The toolbar's first items, in order; the others are added at run time.
const std::vector<std::string>& firstToolbarItems();
// Makes the window, the toolbar (its items made by `maker`) and the panes
// that have no tab object of their own.
void load(SettingWindowOutlets& outlets, ui::Toolbar::ItemMaker maker);
// A toolbar item of a tab: its label, image and a view sized to them.
ui::ToolbarItemRef makeItem(const std::string& identifier);

} // namespace setting_window_layout
