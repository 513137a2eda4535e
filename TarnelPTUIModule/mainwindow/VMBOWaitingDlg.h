#pragma once

#include <memory>
#include <string>

#include "ui/Window.h"

class VMBOArrowView;
class VMBOBackgroundView;
class VMBOF4AnimationView;
class VMBOLabelView;

// The small floating card shown while the meeting moves the user into a
// breakout room or back to the main session: turning tiles, an arrow and a
// title with "It may take a few moments." under it. The module root makes
// one of each kind on first use and keeps it until it closes them.
class VMBOWaitingDlg : public ui::Window {
public:
    static constexpr double kWidth = 480;
    static constexpr double kHeight = 270;
    static constexpr double kTitleFontSize = 26;
    static constexpr double kSubtitleFontSize = 14;

    // Marks the windows that the in-meeting module's remote control makes
    // ignore the mouse while it has lost control; it does nothing.
    void invisibleInSharing() { }

    const std::shared_ptr<VMBOBackgroundView>& backgroundView() const { return m_backgroundView; }
    const std::shared_ptr<VMBOF4AnimationView>& animationView() const { return m_animationView; }
    const std::shared_ptr<VMBOArrowView>& arrowView() const { return m_arrowView; }
    const std::shared_ptr<VMBOLabelView>& titleLabel() const { return m_titleLabel; }
    const std::shared_ptr<VMBOLabelView>& subtitleLabel() const { return m_subtitleLabel; }

protected:
    // The window alone; init builds its content.
    VMBOWaitingDlg();
    // The card, the tiles, the arrow (right and green into a room, left and
    // red out of it) and the two labels, ordered out in the screen's centre.
    void init(bool isRight);
    // The labels get their texts, colour and fonts and are sized to fit.
    void setTexts(const std::string& title, const std::string& subtitle);
    std::shared_ptr<VMBOLabelView> addLabel(const ui::Rect& frame);

    std::shared_ptr<VMBOBackgroundView> m_backgroundView;
    std::shared_ptr<VMBOF4AnimationView> m_animationView;
    std::shared_ptr<VMBOArrowView> m_arrowView;
    std::shared_ptr<VMBOLabelView> m_titleLabel;
    std::shared_ptr<VMBOLabelView> m_subtitleLabel;
};

// Shown while joining a breakout room: "Joining Breakout Rooms..." with the
// room's name on its own line, or "The host has moved you to <room>". The
// join reason and the room name are read once, when it is made.
class VMBOJoiningDlg : public VMBOWaitingDlg {
public:
    static std::shared_ptr<VMBOJoiningDlg> create();

    // The room-name line; null when the title names no room line.
    const std::shared_ptr<VMBOLabelView>& roomLabel() const { return m_roomLabel; }

protected:
    VMBOJoiningDlg() = default;

private:
    void setUpTexts();

    std::shared_ptr<VMBOLabelView> m_roomLabel;
};

// Shown while returning to the main session.
class VMBOLeavingDlg : public VMBOWaitingDlg {
public:
    static std::shared_ptr<VMBOLeavingDlg> create();

protected:
    VMBOLeavingDlg() = default;
};
