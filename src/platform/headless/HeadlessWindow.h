// The window of a windowless run (headless scripts, tests, the monkey, the command line under node):
// nothing is drawn and frames follow each other at once. Input comes from the script or the monkey,
// never from here.
#pragma once

#include "engine/Window.h"

class HeadlessWindow final : public Window {
public:
    bool draws() const override { return false; }
    /// There is no window to read: a windowless run has no player of its own.
    bool readInput(InputFrame& input) override {
        input = InputFrame{};
        return false;
    }
    void prepareScene(const std::vector<const Image*>&, const std::vector<std::string>&, const DrawList&) override {}
    bool needsRedraw() override { return false; }
    Presented present(const DrawList&) override { return Presented::Unchanged; }
    void waitForNextFrame(double) override {}
    bool saveScreenshot(const std::string&, std::string& error) override {
        error = "a headless run draws nothing";
        return false;
    }
};
