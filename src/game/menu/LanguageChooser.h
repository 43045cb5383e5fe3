// The list of the game's languages over the main menu, opened by the globe beside the records: each
// language by its own name, the one in use marked in gold. A choice is kept and takes effect at once:
// the menu is built again in it. A press beside the list, or the back key, closes it unchanged.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

class TextLabel;

namespace languages {
struct Language;
}

class LanguageChooser final : public Component {
public:
    /// The names' labels in the order of languages::all().
    std::vector<TextLabel*> names;

    void open();
    /// Closes the list; false when it was not open.
    bool close();
    bool isOpen() const;
    void choose(const languages::Language& language);
};

/// The globe on the menu: a press on it opens the chooser, which it builds at the first press (a menu
/// whose globe is never pressed keeps none of the list's art).
class LanguageButton final : public Component {
public:
    std::function<LanguageChooser&()> buildChooser;

    void update() override;
    /// The list, once it has been built; nullptr before.
    LanguageChooser* chooser() const { return chooser_; }

private:
    LanguageChooser* chooser_ = nullptr;
};
