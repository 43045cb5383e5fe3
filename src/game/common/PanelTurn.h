// The panel turn: turns screen UI panels in (height scale grows to 1) and away (flattened to height 0),
// so that each seems to flip about its horizontal axis. Each request runs its own routine at 5 scale
// units a second (a full turn takes 0.2 s); the newest request for a panel wins, and an older turn of
// the same panel ends at its next step, so two turns never pull one panel both ways at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <map>

class PanelTurn final : public Component {
  public:
    /// What turnSteps works on: the panel and its destination scale, with the request's number.
    struct TurnRequest {
        SceneObject* panel = nullptr;
        Vec3 destination{1.0f};
        unsigned request = 0;
    };

    /// Turns `panel` in (to (1, 1, 1)) or away (to (1, 0, 1)).
    void showPanel(SceneObject* panel, bool show);
    /// Turns `panel` to the scale `destination`.
    void turn(SceneObject* panel, Vec3 destination);
    /// Moves the panel's scale to the destination, one step a frame, until it lands or a newer request
    /// for the same panel is made.
    Routine turnSteps(TurnRequest arg);

  private:
    /// The newest request's number for each panel.
    std::map<const SceneObject*, unsigned> newest_;
    unsigned requests_ = 0;
};
