// What keys can focus on a screen: every control a touch would reach now, the world's hit areas (the
// wheel, cards, cells, tiles, stars) and the UI's controls (buttons, sliders), in reading order: rows
// from the top down, each row left to right.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

class Component;
class Engine;
class SceneObject;

struct FocusTarget {
    Component* control = nullptr; ///< the hit area or UI control that a press on it reaches
    SceneObject* object = nullptr;
    Vec2 centre{0.0f}; ///< where its press lands, screen points (as a script's `press` aims)
    Vec2 min{0.0f};    ///< its bounds, screen points
    Vec2 max{0.0f};
};

/// The screen's focus targets, in reading order. A hit area counts if it is in play, focusable, its
/// centre is on screen and a pick there finds it (nothing nearer covers it); a UI control
/// if its canvas would hand it a press at its centre.
std::vector<FocusTarget> findFocusTargets(const Engine& engine);
/// The target that `control` (a hit area or UI control) is now, if it is one.
std::optional<FocusTarget> focusTargetOf(const Engine& engine, Component& control);

/// Sorts targets into reading order: a target whose centre lies within half the height of the row's first
/// (topmost) target joins that row; rows go top down, each left to right.
void sortIntoReadingOrder(std::vector<FocusTarget>& targets);

/// The target nearest `from` in a direction (a unit vector, y up), preferring those in line with it;
/// none when nothing lies that way.
const FocusTarget* nearestToward(const std::vector<FocusTarget>& targets, Vec2 from, Vec2 direction);
