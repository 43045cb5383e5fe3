// The pairs card, made from the scene's own card template: its start and growth, its turns with the hit
// area switched by the animations, going back, leaving the board with its sparkles.
#include "PairsFixture.h"
#include "engine/animation/AnimationController.h"
#include "engine/drawing/ParticleEffect.h"
#include "engine/drawing/SpriteView.h"
#include "engine/picking/HitArea.h"
#include "game/pairs/PairsCard.h"
#include "game/pairs/PairsDealer.h"

#include <gtest/gtest.h>

using pairs_test::PairsFixture;

namespace {

/// One card from the template, outside any board, at (1, 2).
class CardFixture : public PairsFixture {
  public:
    // A zero scale makes the card grow before it turns; half size skips the growth, so that waits
    // can be counted from setUp.
    explicit CardFixture(Vec3 templateScale = Vec3(0.0f)) {
        SceneObject& object = engine().instantiate(board().cardTemplate, {1.0f, 2.0f, 0.0f});
        object.setLocalScale(templateScale);
        item = object.getComponent<PairsCard>();
        frames(1);
        // Drops what was logged while the scene and the card were made, so the tests' logLines()
        // begin with the card's own setUp.
        clearEvents();
    }
    SceneObject& object() { return item->object(); }
    bool hitOn() { return object().getComponent<BoxHitArea>()->enabled(); }
    bool faceShows() { return object().findChild("Body/Face")->activeInHierarchy(); }
    const std::string& state() { return item->animator->stateName(); }
    SpritePtr picture(int id) { return board().pictures[id]; }
    std::vector<SceneObject*> sparkles() {
        std::vector<SceneObject*> found;
        // Searched over the whole engine because the sparkles have no parent; a search below the
        // card would miss them.
        for (SceneObject* object : engine().allObjects())
            if (object->name == "Sparkles") found.push_back(object);
        return found;
    }

    PairsCard* item = nullptr;
};

} // namespace

TEST(PairsCard, StartTintsGrowsToHalfSizeAndTurnsUpHalfASecondLater) {
    CardFixture fixture;
    PairsCard& card = *fixture.item;
    fixture.inFrame([&] { card.setUp(3, fixture.picture(3)); });
    EXPECT_EQ(card.pictureId, 3);
    EXPECT_EQ(card.pictureView->sprite, fixture.picture(3));
    EXPECT_EQ(card.pictureView->color, card.tints[3]);
    EXPECT_GE(card.tints.size(), 10u);
    EXPECT_EQ(fixture.logLines(), std::vector<std::string>{"next"});
    // 0.866 at 2 a second: 26 steps of 1/30.
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.object().localScale().y == 0.5f; }, 1.0));
    // 0.866 is the length of the way from scale (0, 0, 0) to (0.5, 0.5, 0.5). At 60 frames a
    // second a speed of 2 covers 1/30 a frame, hence the 26 steps.
    EXPECT_EQ(fixture.object().localScale(), Vec3(0.5f));
    const long long grown = fixture.engine().frame() - 1;
    EXPECT_EQ(fixture.logLines().size(), 1u);
    fixture.frames(1);
    EXPECT_EQ(fixture.logLines(), (std::vector<std::string>{"next", "next"}));
    EXPECT_EQ(fixture.state(), PairsCard::kStateHidden);
    EXPECT_FALSE(fixture.faceShows());
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.state() == PairsCard::kStateUp; }, 1.0));
    // The second "next" comes one frame after the growth, at grown + 1, and the half second counts
    // from there: growth done in frame 40 gives "next" in 41 and the turn in 71, 30 frames on.
    EXPECT_EQ(fixture.engine().frame() - 1 - (grown + 1), 30) << "half a second after the growth";
    EXPECT_FALSE(fixture.hitOn()) << "off as soon as it turns up";
    fixture.wait(0.3);
    EXPECT_TRUE(fixture.faceShows());
    EXPECT_EQ(fixture.object().findChild("Body")->localScale(), Vec3(1.0f));
    EXPECT_FALSE(fixture.hitOn());
}

TEST(PairsCard, ATemplateAlreadyAtHalfSizeDoesNotGrow) {
    CardFixture fixture(Vec3(0.5f));
    fixture.inFrame([&] { fixture.item->setUp(0, fixture.picture(0)); });
    // With nothing to grow, both lines are logged in the frame of setUp, where a growing card logs
    // the second one after reaching half size.
    EXPECT_EQ(fixture.logLines(), (std::vector<std::string>{"next", "next"}));
    fixture.wait(0.5);
    EXPECT_EQ(fixture.state(), PairsCard::kStateUp);
}

TEST(PairsCard, TheTurnsSwitchTheHitAreaOffWhileTheFaceShowsAndOnOnceFaceDown) {
    CardFixture fixture(Vec3(0.5f));
    PairsCard& card = *fixture.item;
    fixture.inFrame([&] { card.setUp(1, fixture.picture(1)); });
    fixture.wait(0.5 + 0.3);
    ASSERT_TRUE(fixture.faceShows());
    fixture.inFrame([&] { card.turnBackLater(); });
    fixture.wait(0.5);
    // turnBackLater() holds the card face up for half a second first, so at this point the turn
    // has only begun; the hit area comes back within the next 0.25.
    EXPECT_EQ(fixture.state(), PairsCard::kStateDown);
    EXPECT_FALSE(fixture.hitOn()) << "still turning";
    EXPECT_FALSE(card.isFaceDown());
    fixture.wait(0.25);
    EXPECT_FALSE(fixture.faceShows());
    EXPECT_TRUE(fixture.hitOn());
    EXPECT_TRUE(card.isFaceDown());

    EXPECT_EQ(card.turnUp(), &card);
    // No frame has run since turnUp(), so the animator still stands in its old state and the
    // answer has to come from the pending trigger.
    EXPECT_FALSE(card.isFaceDown()) << "a pending turn counts as face up";
    fixture.frames(1);
    EXPECT_FALSE(fixture.hitOn());
    fixture.wait(0.25);
    EXPECT_TRUE(fixture.faceShows());
}

TEST(PairsCard, GoingBackRightAfterAPickClearsThePendingTurnUp) {
    CardFixture fixture(Vec3(0.5f));
    PairsCard& card = *fixture.item;
    fixture.inFrame([&] { card.setUp(2, fixture.picture(2)); });
    fixture.wait(0.8);
    fixture.inFrame([&] { card.turnBackLater(); });
    fixture.wait(0.8); // face down
    // Both calls share one update, so the animator gets no chance to act in between:
    // turnBackLater() takes "true" away at once, and "false" is set only after its delay.
    fixture.inFrame([&] {
        card.turnUp();
        card.turnBackLater(); // before the animation controller took up "true"
    });
    EXPECT_FALSE(card.animator->isTriggerSet("true"));
    EXPECT_FALSE(card.animator->isTriggerSet("false"));
    fixture.wait(0.5);
    // The card never left its face-down state, so no turn uses up "false" and it stays set.
    EXPECT_TRUE(card.animator->isTriggerSet("false"));
    EXPECT_FALSE(card.animator->isTriggerSet("true"));
    // The leftover "false" does not turn the card back the moment it is picked next.
    fixture.inFrame([&] { card.turnUp(); });
    fixture.wait(0.5);
    EXPECT_EQ(fixture.state(), PairsCard::kStateUp);
    EXPECT_TRUE(fixture.faceShows());
}

TEST(PairsCard, AFoundCardShowsHalfASecondThenLeavesOneBurstOfSparklesThatEnds) {
    CardFixture fixture(Vec3(0.5f));
    PairsCard& card = *fixture.item;
    fixture.inFrame([&] { card.setUp(4, fixture.picture(4)); });
    fixture.wait(0.8);
    // The tilt gives the later check of a zero rotation something to undo.
    fixture.object().setLocalEuler({0.0f, 0.0f, 12.0f});
    fixture.inFrame([&] { card.removeFromBoard(); });
    EXPECT_FALSE(card.isFaceDown());
    fixture.wait(0.45);
    EXPECT_TRUE(fixture.object().activeSelf());
    EXPECT_TRUE(fixture.faceShows());
    EXPECT_TRUE(fixture.sparkles().empty());
    // 0.45 and 0.05 make up the half second, which pins the removal to its last few frames.
    fixture.wait(0.05);
    EXPECT_FALSE(fixture.object().activeSelf());
    EXPECT_EQ(fixture.object().localEuler(), Vec3(0.0f));
    auto sparkles = fixture.sparkles();
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0]->position(), Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(sparkles[0]->parent(), nullptr);
    auto* effect = sparkles[0]->getComponent<ParticleEffect>();
    ASSERT_NE(effect, nullptr);
    fixture.frames(1);
    EXPECT_GT(effect->particleCount(), 0u);
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.sparkles().empty(); }, 2.0)) << "it removes itself";
}

TEST(PairsCard, ASecondStartKeepsThePictureAndTakesTheNewTintAndId) {
    CardFixture fixture(Vec3(0.5f));
    PairsCard& card = *fixture.item;
    fixture.inFrame([&] { card.setUp(1, fixture.picture(1)); });
    fixture.inFrame([&] { card.setUp(5, fixture.picture(5)); });
    // The sprite is set by the first call alone, so here picture 1 ends up in tint 5 under id 5.
    EXPECT_EQ(card.pictureView->sprite, fixture.picture(1));
    EXPECT_EQ(card.pictureView->color, card.tints[5]);
    EXPECT_EQ(card.pictureId, 5);
}

TEST(PairsCard, TheHitAreaReadsTrueAndFalseInAnyLetterCase) {
    CardFixture fixture;
    struct Case {
        const char* text;
        bool on;
    };
    // One card goes through all the cases in turn, so each starts from the state the last one
    // left: "TRUE" has to switch on an area that "False" switched off.
    for (Case c : {Case{"False", false}, Case{"TRUE", true}, Case{"false", false}, Case{"yes", false},
                   Case{"tRuE", true}, Case{"", true}}) {
        SCOPED_TRACE(c.text);
        fixture.item->setPickableByName(c.text);
        EXPECT_EQ(fixture.hitOn(), c.on);
    }
}

TEST(PairsCard, ATintMissingForAnIdIsReportedAndChangesNothing) {
    CardFixture fixture;
    const Color before = fixture.item->pictureView->color;
    // Id 99 has to lie past the end of tints for this to hold, so the list must stay shorter than
    // 100.
    fixture.item->tintFor(99);
    fixture.frames(1);
    EXPECT_EQ(fixture.item->pictureView->color, before);
}
