// Playing with keys and game pads: the focus, moved by Tab / Shift+Tab (the shoulder buttons) in reading
// order and by the arrows (the D-pad) to the nearest control that way, and pressed with Enter, Space, A
// or Start as a touch would press it: the same pointer press at the control's centre when the key goes
// down, and its release when the key comes up, so sounds, timings and the trace are a touch's. Escape,
// Backspace and B are the back key. A focused slider takes Left / Right itself, and a component may take
// the arrows while it needs them (a fifteen board slides its tiles).
//
// The focus ring (around the focused control's bounds) shows once a key or pad button is used and hides
// on the next touch; a run that uses no key never shows it, so its pictures are a touch run's.
#pragma once

#include "engine/Input.h"
#include "engine/core/Math.h"
#include "engine/focus/FocusTargets.h"
#include "engine/focus/KeyNames.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ChangeHash;
class Component;
class Engine;
struct DrawList;

/// A component's answer to an arrow: not taken (the focus moves), or taken, pressing at a screen point
/// or doing nothing at all.
struct ArrowAnswer {
    bool taken = false;
    std::optional<Vec2> pressAt;
};

class KeyFocus {
public:
    using ArrowHandler = std::function<ArrowAnswer(KeyAction)>;

    explicit KeyFocus(Engine& engine) : engine_(engine) {}

    /// The frame's input with its key turned into what it stands for (a press and release at the focused
    /// control, the back key, nothing for a move of the focus); records the key in the trace.
    InputFrame apply(const InputFrame& input);
    /// At the end of a frame while the ring shows: follows the focused control (it may have moved), or,
    /// gone, moves the focus to the control nearest where it was (after a scene load: the first in
    /// reading order).
    void refresh();
    void sceneLoaded();
    void forget(const Component* component);

    /// `handler` is asked first about each arrow while `owner` is active and enabled; dropped with it.
    void addArrowHandler(Component* owner, ArrowHandler handler);

    bool ringShown() const { return ringShown_; }
    /// The focused control's object, if any.
    SceneObject* focusedObject() const { return current_ ? current_->object : nullptr; }
    /// The colour of the focus ring (the game's own, from its scene list).
    Color ringColor{1.0f};

    /// Appends the ring to the screen items, when it shows.
    void collect(DrawList& list) const;
    void hash(ChangeHash& hash) const;

private:
    struct Handler {
        Component* owner;
        ArrowHandler handle;
    };

    void recordKey(const KeyInput& key);
    void moveFocus(KeyAction action, const std::vector<FocusTarget>& targets);
    void focusOn(const FocusTarget& target);
    const FocusTarget* findCurrent(const std::vector<FocusTarget>& targets) const;
    std::optional<ArrowAnswer> askHandlers(KeyAction action);
    bool stepSlider(KeyAction action);
    void pressAt(InputFrame& frame, const KeyInput& key, Vec2 point);

    Engine& engine_;
    std::vector<Handler> handlers_;
    bool ringShown_ = false;
    Component* focused_ = nullptr;        ///< compared, never used, until found among the targets
    std::optional<FocusTarget> current_;  ///< the focused target as the last refresh found it
    std::optional<Vec2> lastCentre_;      ///< where the focus was, in this scene
    std::optional<KeyInput> pressKey_;    ///< the key whose press is held
    Vec2 pressPoint_{0.0f};
};
