#pragma once

#include <memory>

// Every class of the window-system stand-in, declared once.
namespace ui {

// Geometry (Geometry.h)
struct Point;
struct Size;
struct Rect;
struct EdgeInsets;
struct AffineTransform;
struct Shadow;

// Screens and the application
class Screen;
class Application;
class ApplicationDelegate;
class DockTile;

// Windows, views and responders
class Responder;
class View;
class Window;
class Panel;
class WindowDelegate;
class ViewController;
class WindowController;
class Toolbar;
class TrackingArea;
class Event;
class GraphicsContext;
class BezierPath;
struct Layer;

// The touch bar
class TouchBar;
class TouchBarDelegate;
class TouchBarItem;
class CustomTouchBarItem;

// Controls
class Control;
class Button;
class TextField;
class Formatter;
class ImageView;
class ProgressIndicator;
class PopUpButton;
class Slider;
class SegmentedControl;
class Box;
class SplitView;
class ScrollView;
class ClipView;
class TabView;
class TabViewItem;
class TableView;
class TableColumn;
class TableRowView;
class TableHeaderView;
class TableCellView;
class OutlineView;
class CollectionView;
class CollectionViewItem;
class TokenField;
class SearchField;
class IndexSet;

// Menus
class Menu;
class MenuItem;
class StatusBar;
class StatusItem;

// Drawing, text and system services
class Color;
class Image;
class Font;
class AttributedString;
class ParagraphStyle;
class TextMeasurer;
class Pasteboard;
class Workspace;
class Cursor;
class Alert;
class OpenPanel;
class SavePanel;
class Animator;
class SystemInfo;

using ViewRef = std::shared_ptr<View>;
using WindowRef = std::shared_ptr<Window>;

} // namespace ui
