#pragma once

#include <cstdint>

namespace ui {

// Where a window or view is put relative to another, with the platform's values.
enum class WindowOrderingMode { Below = -1, Out = 0, Above = 1 };

// Window style mask bits with the platform's values.
namespace WindowStyle {
constexpr uint32_t Borderless = 0;
constexpr uint32_t Titled = 1 << 0;
constexpr uint32_t Closable = 1 << 1;
constexpr uint32_t Miniaturizable = 1 << 2;
constexpr uint32_t Resizable = 1 << 3;
constexpr uint32_t UtilityWindow = 1 << 4;
constexpr uint32_t DocModalWindow = 1 << 6;
constexpr uint32_t NonactivatingPanel = 1 << 7;
constexpr uint32_t TexturedBackground = 1 << 8;
constexpr uint32_t UnifiedTitleAndToolbar = 1 << 12;
constexpr uint32_t HUDWindow = 1 << 13;
constexpr uint32_t FullScreen = 1 << 14;
constexpr uint32_t FullSizeContentView = 1 << 15;
} // namespace WindowStyle

// The buttons of a window's title bar, with the platform's numbers.
enum class WindowButton { Close = 0, Miniaturize = 1, Zoom = 2, Toolbar = 3, DocumentIcon = 4, FullScreen = 7 };

// The height of the title bar of a titled window.
inline constexpr double kTitleBarHeight = 22;
// The height of the strip a window's toolbar takes under its title bar.
inline constexpr double kToolbarStripHeight = 60;

// Window levels with the platform's numbers; a higher level is in front.
namespace WindowLevel {
constexpr int Normal = 0;
constexpr int Floating = 3;
constexpr int Submenu = 3;
constexpr int TornOffMenu = 3;
constexpr int ModalPanel = 8;
constexpr int Utility = 19;
constexpr int Dock = 20;
constexpr int MainMenu = 24;
constexpr int Status = 25;
constexpr int PopUpMenu = 101;
constexpr int Overlay = 102;
constexpr int Help = 200;
constexpr int Dragging = 500;
constexpr int ScreenSaver = 1000;
constexpr int AssistiveTechHigh = 1500;
} // namespace WindowLevel

// The window server's level for one of its level keys (4 is the normal
// level, 5 floating, 10 modal panel ...); the normal level for an unknown key.
int windowLevelForKey(int key);

// Collection behaviour bits with the platform's values.
namespace WindowCollectionBehavior {
constexpr uint32_t Default = 0;
constexpr uint32_t CanJoinAllSpaces = 1 << 0;
constexpr uint32_t MoveToActiveSpace = 1 << 1;
constexpr uint32_t Managed = 1 << 2;
constexpr uint32_t Transient = 1 << 3;
constexpr uint32_t Stationary = 1 << 4;
constexpr uint32_t ParticipatesInCycle = 1 << 5;
constexpr uint32_t IgnoresCycle = 1 << 6;
constexpr uint32_t FullScreenPrimary = 1 << 7;
constexpr uint32_t FullScreenAuxiliary = 1 << 8;
constexpr uint32_t FullScreenNone = 1 << 9;
constexpr uint32_t FullScreenAllowsTiling = 1 << 11;
constexpr uint32_t FullScreenDisallowsTiling = 1 << 12;
} // namespace WindowCollectionBehavior

// Notifications a window posts, with itself as the object.
namespace WindowNotification {
constexpr const char* DidBecomeKey = "NSWindowDidBecomeKeyNotification";
constexpr const char* DidResignKey = "NSWindowDidResignKeyNotification";
constexpr const char* DidBecomeMain = "NSWindowDidBecomeMainNotification";
constexpr const char* DidResignMain = "NSWindowDidResignMainNotification";
constexpr const char* WillClose = "NSWindowWillCloseNotification";
constexpr const char* WillMove = "NSWindowWillMoveNotification";
constexpr const char* DidMove = "NSWindowDidMoveNotification";
constexpr const char* DidResize = "NSWindowDidResizeNotification";
constexpr const char* DidChangeScreen = "NSWindowDidChangeScreenNotification";
constexpr const char* WillMiniaturize = "NSWindowWillMiniaturizeNotification";
constexpr const char* DidMiniaturize = "NSWindowDidMiniaturizeNotification";
constexpr const char* DidDeminiaturize = "NSWindowDidDeminiaturizeNotification";
constexpr const char* WillEnterFullScreen = "NSWindowWillEnterFullScreenNotification";
constexpr const char* DidEnterFullScreen = "NSWindowDidEnterFullScreenNotification";
constexpr const char* WillExitFullScreen = "NSWindowWillExitFullScreenNotification";
constexpr const char* DidExitFullScreen = "NSWindowDidExitFullScreenNotification";
constexpr const char* WillBeginSheet = "NSWindowWillBeginSheetNotification";
constexpr const char* DidEndSheet = "NSWindowDidEndSheetNotification";
} // namespace WindowNotification

} // namespace ui
