// The process-wide settings a desktop window's run starts with, in one place, each with why. They are
// set before the game starts a thread of its own (changing the environment beside other threads is
// unsafe) and hold for the run, except the compose table, which only SDL's start may see.
//
// - The session bus address: SDL asks for the desktop's session bus as it starts (screen saver, input
//   methods). Where none runs (a plain X server) libdbus would start one of its own, a dbus-launch
//   process that outlives the game until the display closes; the game leaves no process behind, so
//   there libdbus is told that there is none. Where a bus runs, nothing changes.
// - The window's class (X11) and application id (Wayland): the desktop entry's StartupWMClass,
//   whatever the binary is called. A class set in the environment still wins.
// - The compose table: as SDL starts the video system on X11 (and on Wayland, through xkbcommon), the
//   locale's table of compose sequences, thousands of lines, is read and parsed, 10 to 15 ms of a start.
//   The game takes no typed text, so SDL starts with an empty table; the player's own setting is put
//   back as soon as SDL has started, for what the game opens (a browser showing a store page) to find.
// - The allocator's tuning: pixel buffers (art, texts, layers) each get a mapping of their own, handed
//   back whole when freed. Left to itself glibc's allocator raises this bound to the largest buffer freed
//   so far and then keeps freed pixels in its heaps (one per thread that rasterises art), megabytes
//   that are never reused.
// - The locale: the process keeps the C library's "C" locale, so numbers read and write with a point.
//   SDL's X11 start switches the process's locale to the player's for a moment; a thread that reads or
//   writes numbers meanwhile (the scene checks) holds a "C" locale of its own (ThreadCLocale).
#pragma once

#include <locale.h>

#include <optional>
#include <string>

/// True when a session bus is there to use: an address in the environment, or the user's bus socket
/// in `runtimeDir` (XDG_RUNTIME_DIR/bus). Either argument may be null.
bool sessionBusPresent(const char* address, const char* runtimeDir);

/// XCOMPOSEFILE pointed at an empty file while SDL starts, the player's value kept to be put back.
class EmptyComposeTable {
  public:
    /// pointsText XCOMPOSEFILE at an empty file, keeping what it held; before the game starts any thread.
    EmptyComposeTable();
    /// Puts back what XCOMPOSEFILE held (nothing, or the player's file); once, with no other thread running.
    void restore();
    ~EmptyComposeTable() { restore(); }
    EmptyComposeTable(const EmptyComposeTable&) = delete;
    EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

  private:
    bool set_ = false;
    std::optional<std::string> before_; ///< the player's value; none: it was not set
};

/// The "C" locale for the thread that holds one, whatever the process's locale is meanwhile.
class ThreadCLocale {
  public:
    ThreadCLocale();
    ~ThreadCLocale();
    ThreadCLocale(const ThreadCLocale&) = delete;
    ThreadCLocale& operator=(const ThreadCLocale&) = delete;

  private:
    locale_t own_;
};

/// The settings above, for one windowed run.
class DesktopStartup {
  public:
    /// Sets them; before the game starts any thread of its own.
    DesktopStartup();
    /// SDL's video system has started and no other thread of the game's runs: what only SDL's start
    /// should see is put back, so that what the game opens later (the store link's opener) inherits
    /// the player's own.
    void videoStarted() { composeTable_.restore(); }

  private:
    EmptyComposeTable composeTable_;
};
