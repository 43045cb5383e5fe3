// Every scene is built once at start to check its assets, so that a missing one stops the game with its
// name before play begins. Beside a window the checks run on a thread of their own while the system
// opens it (else when asked); the lines they write wait for the thread that asks for the outcome.
#pragma once

#include "engine/Engine.h"

#include <future>
#include <string>
#include <utility>
#include <vector>

class SceneChecks {
  public:
    /// Checks every scene with these services (their platform held back, see above): at once on a thread
    /// of their own when `besideWindow`, else in `finish`. Nothing else may use the services until
    /// `finish` returns. Gone unasked, it waits for a running thread.
    SceneChecks(const SceneList& scenes, EngineServices services, bool besideWindow);
    SceneChecks(const SceneChecks&) = delete;
    SceneChecks& operator=(const SceneChecks&) = delete;

    /// Waits for the checks and writes their lines to `platform`: the first missing asset's message, or
    /// empty when every scene can be built. Asked once.
    std::string finish(Platform& platform);
    /// The images of every scene after the first (the intro), in the scenes' order; once finished.
    const std::vector<const Image*>& laterSceneImages() const { return laterSceneImages_; }

  private:
    /// The checks' platform: keeps what they write, in order, for `finish`.
    class HeldLines final : public Platform {
      public:
        void writeLog(const std::string& line) override { lines.emplace_back(false, line); }
        void writeError(const std::string& line) override { lines.emplace_back(true, line); }
        std::vector<std::pair<bool, std::string>> lines; ///< (an error?, the line)
    };

    HeldLines held_;
    std::vector<const Image*> laterSceneImages_;
    std::future<std::string> outcome_; ///< last, so that it waits before the lines go
};
