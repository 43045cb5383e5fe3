// The look hash: each kind of change a player would see moves it, and writes of the values already
// there (a routine setting the same scale every frame) leave it, and the drawn list, as they were.
#include "engine/drawing/Camera.h"
#include "engine/drawing/MeshView.h"
#include "engine/drawing/ParticleEffect.h"
#include "engine/drawing/SpriteView.h"
#include "engine/drawing/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

// Takes the hash of a small scene with a sprite, texts, a mesh, a camera, UI and particles,
// changes something, runs frames and compares the hash again. The pointers here are filled while
// the fixture builds its scene and give each change direct access to what it alters. They own
// nothing and are valid only as long as the engine that created the objects. Changes are checked
// against both the engine's own lookHash and a hash of a freshly collected draw list.
struct Scene {
    SceneObject* root = nullptr;
    SceneObject* child = nullptr;
    SpriteView* sprite = nullptr;
    WorldText* text = nullptr;
    MeshView* mesh = nullptr;
    Camera* camera = nullptr;
    Panel* panel = nullptr;
    TextLabel* label = nullptr;
    UiImage* image = nullptr;
    ParticleEffect* sparks = nullptr;
};

// One row of the table: `what` labels a failure, and `apply` makes a single edit to a freshly
// built scene.
struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
};

// Collects and hashes the list independently of the engine's lookHash, so a failure tells where a
// change was lost: in the list itself, or only in the engine's hash.
std::uint64_t listHash(Engine& engine) {
    DrawList list;
    engine.collectDrawList(list);
    return hashDrawList(list);
}

// Owns the engine through fixture_ and keeps the pointers into it in scene_, so the two must be
// replaced together, as SetUp does.
class LookHash : public ::testing::Test {
protected:
    // Also called by hand to start over. The new fixture is built, and scene_ refilled, before the
    // assignment destroys the previous one; pointers copied from scene_ earlier dangle after that.
    void SetUp() override {
        fixture_ = std::make_unique<SceneFixture>([this](Engine& engine) {
            SceneObject& camera = engine.createObject("Main Camera");
            camera.tag = "MainCamera";
            scene_.camera = &camera.addComponent<Camera>();
            scene_.root = &engine.createObject("Wheel");
            scene_.child = &engine.createObject("Panel", scene_.root);
            scene_.sprite = &scene_.child->addComponent<SpriteView>();
            scene_.sprite->sprite = engine.assets().sprite("art/intro/background");
            scene_.text = &engine.createObject("Name", scene_.root).addComponent<WorldText>();
            scene_.text->text = "Pairs";
            scene_.mesh = &engine.createObject("Title").addComponent<MeshView>();
            SceneObject& ui = engine.createObject("UI");
            ui.addComponent<Canvas>();
            SceneObject& bar = engine.createObject("Bar", &ui);
            scene_.panel = &bar.addComponent<Panel>();
            scene_.image = &bar.addComponent<UiImage>();
            scene_.label = &engine.createObject("Caption", &bar).addComponent<TextLabel>();
            scene_.label->text = "TIME :12";
            SceneObject& sparks = engine.createObject("Sparks");
            scene_.sparks = &sparks.addComponent<ParticleEffect>();
            // Starts switched off so that the baseline has no moving particles; the tests that
            // want them activate the object.
            sparks.setActive(false);
        });
        fixture_->frames(2);
    }

    std::unique_ptr<SceneFixture> fixture_;
    Scene scene_;
};

TEST_F(LookHash, EveryKindOfVisibleChangeMovesIt) {
    const Change changes[] = {
        {"a parent turns", [](Scene& s) { s.root->setLocalEuler({0, 0, 12}); }},
        {"a child moves", [](Scene& s) { s.child->setLocalPosition({0.5f, 0, 0}); }},
        {"a card flips", [](Scene& s) { s.child->setLocalScale({0.5f, 1, 1}); }},
        {"an object hides", [](Scene& s) { s.child->setActive(false); }},
        {"a renderer is disabled", [](Scene& s) { s.sprite->setEnabled(false); }},
        {"a sprite fades", [](Scene& s) { s.sprite->color.a = 0.5f; }},
        {"a sprite changes picture",
         [](Scene& s) { s.sprite->sprite = cutSprite(*s.sprite->sprite->image, {0, 0, 40, 40}, 0); }},
        {"a sprite's order", [](Scene& s) { s.sprite->sortingOrder = 3; }},
        {"a sprite's layer", [](Scene& s) { s.sprite->sortingLayer = "Background"; }},
        {"a world text's words", [](Scene& s) { s.text->text = "Memories"; }},
        {"a world text's rim", [](Scene& s) { s.text->rimPixels = 2.0f; }},
        {"a mesh's colour", [](Scene& s) { s.mesh->materialColor = Color(1, 0, 0, 1); }},
        {"the camera zooms", [](Scene& s) { s.camera->orthographicSize = 5.0f; }},
        {"a label's text", [](Scene& s) { s.label->text = "TIME :13"; }},
        {"a label's size", [](Scene& s) { s.label->fontSize = 40.0f; }},
        {"a bar drains", [](Scene& s) { s.image->setFillAmount(0.25f); }},
        {"a panel grows", [](Scene& s) { s.panel->size = {300, 40}; }},
        {"a panel slides", [](Scene& s) { s.panel->anchoredPosition = {0, 80}; }},
        {"particles are thrown", [](Scene& s) { s.sparks->object().setActive(true); }},
        {"an object appears", [](Scene& s) {
             // Shares the existing sprite, so the picture is already known and only the extra
             // object can account for the difference.
             s.root->engine().createObject("New", s.root).addComponent<SpriteView>().sprite = s.sprite->sprite;
         }},
        {"an object goes", [](Scene& s) { s.child->destroy(); }},
    };
    for (const Change& change : changes) {
        // Rebuilds the scene for each row, so that one change cannot hide or cause the effect of
        // another, and rows that hide or destroy the child leave nothing behind.
        SetUp();
        // Both baselines must be taken before apply. The frame run afterwards lets the engine
        // process the edit before the hashes are compared.
        std::uint64_t look = fixture_->engine().lookHash(), list = listHash(fixture_->engine());
        change.apply(scene_);
        fixture_->frames(1);
        EXPECT_NE(fixture_->engine().lookHash(), look) << change.what;
        EXPECT_NE(listHash(fixture_->engine()), list) << change.what << " (the list itself should show it)";
    }
}

TEST_F(LookHash, RewritingTheSameValuesIsNoChange) {
    Engine& engine = fixture_->engine();
    std::uint64_t look = engine.lookHash();
    scene_.root->setLocalScale(scene_.root->localScale());
    scene_.child->setLocalPosition(scene_.child->localPosition());
    // SetUp never sets this colour or the fill amount below, so the test also relies on their
    // defaults being white and 1.
    scene_.sprite->color = Color(1.0f);
    // Joined at run time into a separate string with equal characters, so a hash of the text's
    // address instead of its content would be likely to differ.
    scene_.label->text = std::string("TIME :") + "12";
    scene_.image->setFillAmount(1.0f);
    scene_.child->setActive(true);
    fixture_->frames(3);
    EXPECT_EQ(engine.lookHash(), look);
}

TEST_F(LookHash, ParticlesInFlightChangeEveryFrameAndStopWhenGone) {
    Engine& engine = fixture_->engine();
    scene_.sparks->setDuration(0.2f);
    scene_.sparks->object().setActive(true);
    fixture_->frames(1);
    std::uint64_t last = engine.lookHash();
    // Compares each frame with the one just before, not with the first, so a single frame in which
    // the particles stood still would fail. At sixty frames a second the 0.2 s duration covers 12
    // frames, more than the six run up to here.
    for (int frame = 0; frame < 5; ++frame) {
        fixture_->frames(1);
        EXPECT_NE(engine.lookHash(), last) << frame;
        last = engine.lookHash();
    }
    // Gives the particles time to die out. Only then is the new reference taken, which five more
    // frames must leave unchanged.
    fixture_->frames(20);
    last = engine.lookHash();
    fixture_->frames(5);
    EXPECT_EQ(engine.lookHash(), last);
}

} // namespace
