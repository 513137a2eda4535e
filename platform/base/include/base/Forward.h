#pragma once

#include <memory>

// Every class of the foundation stand-in, declared once, for headers that
// only pass pointers and references.
namespace base {

// Objects and values
class Object;
class Value;
class Dictionary;
struct NullObject;
struct RawPointer;
class ValueJson;
template <class T>
class Singleton;
class SingletonRegistry;

// Notifications
class Notification;
class NotificationCenter;
class NotificationObserver;
class NotificationQueue;
class DistributedNotificationCenter;

// Run loop, time and lifetimes
class Clock;
class SteadyClock;
class ManualClock;
class RunLoop;
class Timer;
class Subscriptions;
namespace dispatch {
class TimerSource;
}

// Strings, text and numbers
struct Range;
struct Utf8Char;
class CharacterSet;
class StringsTable;
class RegularExpression;
class NumberFormatter;

// Dates, calendars and locales
class Date;
struct DateComponents;
class Calendar;
class DateFormatter;
class TimeZone;
class Locale;

// Files, settings and the process
class CodeBundle;
class StandardPaths;
class UserDefaults;
class FileCopyOperation;
class Log;

using ObjectRef = std::shared_ptr<Object>;
using WeakObjectRef = std::weak_ptr<Object>;

} // namespace base
