// Scene objects: lifecycle hooks, activation, destruction at the end of the frame, scene loads,
// templates and transforms.
#include "engine/core/WeakHandle.h"
#include "support/SceneFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Records each hook it gets as label.hook in a journal shared by several components, so a test can
// check the order across objects and not just within one.
class Lifecycle final : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool throwInUpdate = false;
    void note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (throwInUpdate) throw std::runtime_error("update failed");
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// The label becomes both the object's name and its prefix in the journal. The journal is set only
// after addComponent returns, yet the tests expect the awake note, so this relies on awake running
// later, once the scene or template copy is built.
Lifecycle& addLifecycle(Engine& engine, std::vector<std::string>& journal, const std::string& label,
                        SceneObject* parent = nullptr) {
    auto& component = engine.createObject(label, parent).addComponent<Lifecycle>();
    component.journal = &journal;
    component.label = label;
    return component;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

TEST(Objects, HooksRunAwakeAtBuildThenStartBeforeTheFirstUpdate) {
    std::vector<std::string> journal;
    SceneFixture fixture([&](Engine& engine) {
        addLifecycle(engine, journal, "a");
        addLifecycle(engine, journal, "b");
    });
    // Each stage runs over both objects before the next begins: the two awakes come before either
    // enable.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "b.awake", "a.enable", "b.enable"}));
    journal.clear();
    fixture.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.update", "b.update"}));
}

TEST(Objects, InactiveObjectsSkipUpdatesAndStartWhenFirstActive) {
    std::vector<std::string> journal;
    Lifecycle* child = nullptr;
    SceneObject* parent = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        parent = &engine.createObject("parent");
        parent->setActive(false);
        child = &addLifecycle(engine, journal, "child", parent);
    });
    fixture.frames(2);
    // Awake does not wait for the object to be active, but enable, start and update do, here
    // because of the parent's state alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.awake"}));
    EXPECT_FALSE(child->object().activeInHierarchy());
    EXPECT_TRUE(child->object().activeSelf());
    parent->setActive(true);
    fixture.frames(1);
    // The journal was not cleared, so the single child.awake also shows that activation does not
    // wake the child again.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.awake", "child.enable", "child.start", "child.update"}));
}

TEST(Objects, DestructionTakesEffectAtTheEndOfTheFrameWithChildren) {
    std::vector<std::string> journal;
    SceneObject* root = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        root = &addLifecycle(engine, journal, "root").object();
        addLifecycle(engine, journal, "leaf", root);
    });
    fixture.frames(1);
    root->destroy();
    EXPECT_NE(fixture.engine().find("leaf"), nullptr) << "still there until the frame ends";
    journal.clear();
    fixture.frames(1);
    // A marked object still gets its update in the frame that frees it. The parent is then
    // disabled and destroyed before its child.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.update", "leaf.update", "root.disable", "root.destroy",
                                                 "leaf.disable", "leaf.destroy"}));
    EXPECT_EQ(fixture.engine().find("leaf"), nullptr);
    EXPECT_EQ(fixture.engine().objectCount(), 0u);
}

TEST(Objects, AThrowingHookIsLoggedWithItsNamesAndOthersGoOn) {
    std::vector<std::string> journal;
    SceneFixture fixture([&](Engine& engine) {
        // The failing component is made first, so its throw comes before good's update in each
        // frame; good must still reach two updates in two frames.
        addLifecycle(engine, journal, "bad").throwInUpdate = true;
        addLifecycle(engine, journal, "good");
    });
    fixture.frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.update"), 2);
    ASSERT_FALSE(fixture.logLines().empty());
    EXPECT_NE(fixture.logLines()[0].find("bad Lifecycle update: update failed"), std::string::npos)
        << fixture.logLines()[0];
}

TEST(Objects, SceneLoadKeepsSurvivorsAndBuildsTheNewSceneAtTheEndOfTheFrame) {
    std::vector<std::string> journal;
    SceneList scenes;
    scenes.add({0, {"First"}, [&](Engine& engine) {
                    addLifecycle(engine, journal, "keeper").object().keepOnSceneLoad();
                    addLifecycle(engine, journal, "first");
                }});
    scenes.add({1, {"Second", "second"}, [&](Engine& engine) { addLifecycle(engine, journal, "second"); }});
    SceneFixture fixture(scenes, 1);
    fixture.frames(1);
    // An unknown name returns false and is logged, and the running scene stays. The second scene
    // has two names: it is found by the lower-case one, and sceneName() reports the first.
    EXPECT_FALSE(fixture.engine().loadScene("missing"));
    EXPECT_TRUE(fixture.engine().loadScene("second"));
    journal.clear();
    fixture.frames(2);
    // In the first frame the old scene updates, then first goes and second is built. In the second
    // frame only second starts; keeper just updates, since it was neither destroyed nor woken
    // again.
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper.update", "first.update", "first.disable", "first.destroy",
                                                 "second.awake", "second.enable", "second.start", "keeper.update",
                                                 "second.update"}));
    EXPECT_EQ(fixture.sceneLoads(), (std::vector<int>{0, 1}));
    EXPECT_EQ(fixture.engine().sceneName(), "Second");
    EXPECT_NE(fixture.engine().find("keeper"), nullptr);
    EXPECT_TRUE(fixture.hasLog("scene \"missing\" is not in the scene list"));
}

namespace {
/// A component kept across loads, as a scene's sound player is; the scenes find it by its type.
class KeptSingleton final : public Component {
public:
    // Counts awakes, not constructions. Being static it outlasts the engine, so the test sets it
    // to zero before use.
    static int made;
    int loadsSeen = 0;
    // Asks to be kept only on waking, so a copy dropped before it wakes is neither kept nor
    // counted.
    void awake() override {
        object().keepOnSceneLoad();
        ++made;
    }
};
int KeptSingleton::made = 0;
} // namespace

TEST(Objects, AKeptObjectWhoseSceneLoadsAgainIsNotMadeTwice) {
    std::vector<std::string> journal;
    SceneList scenes;
    scenes.add({0, {"First"}, [&](Engine& engine) {
                    SceneObject& player = engine.createObject("Player");
                    player.addComponent<KeptSingleton>();
                    addLifecycle(engine, journal, "voice", &player);
                    addLifecycle(engine, journal, "first");
                }});
    scenes.add({1, {"Second"}, [&](Engine& engine) { engine.createObject("Player"); }});
    KeptSingleton::made = 0;
    {
        SceneFixture fixture(scenes, 1);
        KeptSingleton* live = fixture.engine().findComponent<KeptSingleton>();
        ASSERT_NE(live, nullptr);
        // A value the scenes never set, so reading 7 at the end shows the original component and
        // not a fresh one.
        live->loadsSeen = 7;
        fixture.frames(1);
        for (int load = 0; load < 20; ++load) {
            // Every third load, from load 2 on, goes to the second scene: 6 of the 20, with 14
            // going to the first. Load 19 goes to the first, so the run ends there.
            ASSERT_TRUE(fixture.engine().loadScene(load % 3 == 2 ? 1 : 0));
            fixture.frames(2);
        }
        EXPECT_EQ(KeptSingleton::made, 1);
        EXPECT_EQ(fixture.engine().findComponent<KeptSingleton>(), live);
        EXPECT_EQ(live->loadsSeen, 7);
        // One kept player with its one child; the other scene's own "Player" is no copy of it.
        std::size_t voices = 0, players = 0;
        for (SceneObject* object : fixture.engine().allObjects()) {
            voices += object->name == "voice";
            players += object->name == "Player";
        }
        EXPECT_EQ(voices, 1u);
        EXPECT_EQ(players, fixture.engine().sceneIndex() == 1 ? 2u : 1u);
        // The copies' components never woke, so the live ones saw no hook of theirs.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "voice.awake"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "voice.destroy"), 0);
        // Guards against passing because nothing was rebuilt: the first build and 14 loads should
        // give 15 awakes.
        EXPECT_GT(std::count(journal.begin(), journal.end(), "first.awake"), 10);
    }
}

namespace {
class Marker final : public Component {
public:
    int id = 0;
};
} // namespace

TEST(Objects, AComponentIsFoundByItsTypeUntilItsObjectGoes) {
    SceneList scenes;
    scenes.add({0, {"First"}, [](Engine& engine) {
                    engine.createObject("kept").addComponent<Marker>().id = 1;
                    engine.find("kept")->keepOnSceneLoad();
                }});
    scenes.add({1, {"Second"}, [](Engine& engine) {
                    SceneObject& hidden = engine.createObject("hidden");
                    hidden.addComponent<Marker>().id = 2;
                    hidden.setActive(false);
                }});
    SceneFixture fixture(scenes, 1);
    Engine& engine = fixture.engine();
    fixture.frames(1);
    ASSERT_NE(engine.findComponent<Marker>(), nullptr);
    EXPECT_EQ(engine.findComponent<Marker>()->id, 1);
    EXPECT_EQ(engine.findComponent<KeptSingleton>(), nullptr) << "no component of that type";

    ASSERT_TRUE(engine.loadScene(1));
    fixture.frames(2);
    ASSERT_NE(engine.findComponent<Marker>(), nullptr);
    EXPECT_EQ(engine.findComponent<Marker>()->id, 1) << "the first made of two";

    // A search by type skips an object as soon as it is marked, whereas find by name still returns
    // it until the frame ends.
    engine.findComponent<Marker>()->object().destroy();
    ASSERT_NE(engine.findComponent<Marker>(), nullptr) << "marked for destruction: gone at once";
    EXPECT_EQ(engine.findComponent<Marker>()->id, 2) << "the other one, though its object is inactive";
    fixture.frames(1);
    EXPECT_EQ(engine.findComponent<Marker>()->id, 2);
    // The kept object was destroyed above, so this build has no survivor to clash with and makes
    // its own; hidden was not kept and goes.
    ASSERT_TRUE(engine.loadScene(0));
    fixture.frames(2);
    ASSERT_NE(engine.findComponent<Marker>(), nullptr);
    EXPECT_EQ(engine.findComponent<Marker>()->id, 1) << "the first scene's own, made anew";
}

TEST(Objects, TemplateCopiesAwakeWholeAtTheirPositionUnderTheirParent) {
    std::vector<std::string> journal;
    SceneFixture fixture;
    Engine& engine = fixture.engine();
    SceneObject& board = engine.createObject("board");
    board.setLocalPosition({1, 2, 0});
    Template card{[&](Engine& e) -> SceneObject& {
        Lifecycle& root = addLifecycle(e, journal, "card");
        addLifecycle(e, journal, "face", &root.object());
        return root.object();
    }};
    // The position is in the world, not relative to the parent: with board at (1, 2, 0), (3, 3, 0)
    // becomes a local (2, 1, 0). Waking and enabling are done before the call returns, with no
    // frame run.
    SceneObject& copy = engine.instantiate(card, {3, 3, 0}, &board);
    EXPECT_EQ(journal, (std::vector<std::string>{"card.awake", "face.awake", "card.enable", "face.enable"}));
    EXPECT_EQ(copy.parent(), &board);
    EXPECT_EQ(copy.position(), Vec3(3, 3, 0));
    EXPECT_EQ(copy.localPosition(), Vec3(2, 1, 0));
}

TEST(Objects, EulerAnglesAreReportedWithinOneTurn) {
    SceneFixture fixture;
    SceneObject& wheel = fixture.engine().createObject("wheel");
    struct Case {
        float set, reported;
    };
    // Angles come back as at least 0 and below 360: -60 + 360 = 300, 420 - 360 = 60, and both 360
    // and -720 give 0.
    for (Case c : {Case{360, 0}, Case{-60, 300}, Case{420, 60}, Case{359.5f, 359.5f}, Case{-720, 0}}) {
        wheel.setLocalEuler({0, 0, c.set});
        EXPECT_FLOAT_EQ(wheel.localEuler().z, c.reported) << c.set;
    }
}

TEST(Objects, ZeroScalesNeverBreakTransforms) {
    SceneFixture fixture;
    Engine& engine = fixture.engine();
    SceneObject& flat = engine.createObject("flat");
    flat.setLocalScale({1, 0, 0});
    flat.setLocalEuler({0, 0, 30});
    SceneObject& child = engine.createObject("child", &flat);
    // Turning a world position into a local one means dividing by the parent's scale, which is
    // zero in y and z here. The test asks only for finite numbers, not for the position that was
    // set, which a flat parent cannot give.
    child.setPosition({2, 3, 4});
    EXPECT_TRUE(finite(child.localPosition()));
    EXPECT_TRUE(finite(child.position()));
    SceneObject& loose = engine.createObject("loose");
    loose.setLocalPosition({1, 1, 1});
    // Changing parent keeps the world position and scale, so both have to be worked out against
    // the zero scales.
    loose.setParent(&flat);
    EXPECT_TRUE(finite(loose.localPosition()));
    EXPECT_TRUE(finite(loose.localScale()));
}

TEST(Objects, ReparentingKeepsTheWorldPositionAndScale) {
    SceneFixture fixture;
    Engine& engine = fixture.engine();
    SceneObject& board = engine.createObject("board");
    board.setLocalPosition({1, 1, 0});
    board.setLocalScale({2, 2, 1});
    SceneObject& tile = engine.createObject("tile");
    tile.setLocalPosition({3, 5, 0});
    tile.setParent(&board);
    EXPECT_EQ(tile.position(), Vec3(3, 5, 0));
    // (3 - 1) / 2 = 1 and (5 - 1) / 2 = 2; the scale of 1 under a board scaled by 2 becomes 0.5.
    EXPECT_EQ(tile.localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(tile.localScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(tile.path(), "board/tile");
    EXPECT_EQ(engine.find("board/tile"), &tile);
}

TEST(Objects, RandomRangesKeepTheirBounds) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers leave out the upper bound, so 0 to 9 here; the float range may reach its
        // upper bound.
        int whole = random.range(0, 10);
        EXPECT_GE(whole, 0);
        EXPECT_LT(whole, 10);
        float f = random.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty range and a reversed one both give the first argument.
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    Random again(7), other(8);
    int same = 0;
    // Two unrelated sequences over 1000 values agree about 0.1 times in 100 draws, so 10 or more
    // matches would mean the seed hardly matters.
    for (int i = 0; i < 100; ++i) same += again.range(0, 1000) == other.range(0, 1000);
    EXPECT_LT(same, 10);
}

namespace {
class Held final : public Component {
public:
    const HandleLife& life() const { return life_; }

private:
    // A member, so its life ends together with the component's.
    HandleLife life_;
};
} // namespace

TEST(Objects, AHandleReadsEmptyFromTheFrameItsComponentsObjectIsDestroyed) {
    struct Case {
        const char* what;
        bool destroyParent;
        bool freeIt; ///< run the frame in which the object is freed
    };
    // The four cases cross two choices: destroy held's own object or its parent, and look at once
    // or after the frame that frees it.
    for (const Case& c : {Case{"marked", false, false}, Case{"freed", false, true},
                          Case{"its parent marked", true, false}, Case{"its parent freed", true, true}}) {
        SCOPED_TRACE(c.what);
        SceneFixture fixture;
        SceneObject& parent = fixture.engine().createObject("parent");
        Held& held = fixture.engine().createObject("held", &parent).addComponent<Held>();
        WeakHandle<Held> handle(&held);
        WeakHandle<Held> copy = handle;
        fixture.frames(1);
        ASSERT_EQ(handle.get(), &held);
        EXPECT_TRUE(handle == copy);
        EXPECT_TRUE(handle.holds(&held));
        (c.destroyParent ? parent : held.object()).destroy();
        if (c.freeIt) fixture.frames(1);
        EXPECT_EQ(handle.get(), nullptr);
        EXPECT_FALSE(copy);
        // get() is already null for a marked object, but holds() still recognises the component
        // until it is freed.
        EXPECT_EQ(handle.holds(&held), !c.freeIt) << "the same component while it still exists";
    }
    WeakHandle<Held> empty;
    EXPECT_EQ(empty.get(), nullptr);
}
