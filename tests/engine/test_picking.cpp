// Ray picks from the camera and trigger contacts.
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

// One object to build for a pick. The defaults give an enabled, unturned unit box, so a case lists
// only what it changes; angle is in degrees about z.
struct Area {
    std::string name;
    Vec3 position;
    Vec3 scale{1.0f};
    bool enabled = true;
    bool sphere = false;
    float angle = 0.0f;
};

/// Builds the areas (unit boxes or spheres of radius 0.5) and returns the name picked at (x, y).
std::string pickAmong(const std::vector<Area>& areas, Vec2 at, float distance = 50.0f) {
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& camera = engine.createObject("camera");
        camera.tag = "MainCamera";
        // The camera looks along positive z, so a smaller z is nearer: an area at z = 0 hides one
        // at z = 1.
        camera.setLocalPosition({0, 0, -10});
        camera.addComponent<Camera>();
        for (const Area& a : areas) {
            SceneObject& object = engine.createObject(a.name);
            object.setLocalPosition(a.position);
            object.setLocalScale(a.scale);
            object.setLocalEuler({0, 0, a.angle});
            HitArea& area = a.sphere ? static_cast<HitArea&>(object.addComponent<SphereHitArea>())
                                     : static_cast<HitArea&>(object.addComponent<BoxHitArea>());
            area.setEnabled(a.enabled);
        }
    });
    // Projecting a point of the z = 0 plane and picking at the result sends the ray through
    // exactly (x, y) there, whatever the camera's view size.
    Vec3 screen = fixture.engine().worldToScreen({at.x, at.y, 0});
    auto hit = fixture.engine().pick({screen.x, screen.y}, distance);
    return hit ? hit->object().name : "nothing";
}

} // namespace

TEST(Picking, NearestEnabledAreaWithinReachWins) {
    struct Case {
        const char* what;
        std::vector<Area> areas;
        Vec2 at;
        float distance;
        std::string expected;
    };
    // Several points lie just either side of an edge. The far box begins at z = 59.5, which is
    // 69.5 from the camera and past the reach of 50. The ball scaled by 2 has radius 1: 0.7² +
    // 0.7² = 0.98 is inside, 0.75² + 0.75² = 1.125 outside. The box turned by 45 degrees reaches
    // 0.707 along the axes, so 0.68 hits, while (0.45, 0.45) would hit an unturned box but has
    // 0.45 + 0.45 = 0.9, beyond 0.707.
    std::vector<Case> cases{
        {"front box before back box", {{"back", {0, 0, 1}}, {"front", {0, 0, 0}}}, {0, 0}, 50, "front"},
        {"a disabled box is skipped", {{"back", {0, 0, 1}}, {"front", {0, 0, 0}, {1, 1, 1}, false}}, {0, 0}, 50, "back"},
        {"beyond the distance is no hit", {{"far", {0, 0, 60}}}, {0, 0}, 50, "nothing"},
        {"outside the box is no hit", {{"box", {0, 0, 0}}}, {0.6f, 0}, 50, "nothing"},
        {"a zero height is never hit", {{"flat", {0, 0, 0}, {1, 0, 1}}}, {0, 0}, 50, "nothing"},
        {"a zero scale sphere is never hit", {{"gone", {0, 0, 0}, {0, 0, 0}, true, true}}, {0, 0}, 50, "nothing"},
        {"a zero depth box is hit on its face", {{"board", {0, 0, 0}, {1, 1, 0}}}, {0.4f, 0.4f}, 500, "board"},
        {"a sphere is round", {{"ball", {0, 0, 0}, {2, 2, 2}, true, true}}, {0.7f, 0.7f}, 50, "ball"},
        {"outside the sphere", {{"ball", {0, 0, 0}, {2, 2, 2}, true, true}}, {0.75f, 0.75f}, 50, "nothing"},
        {"a turned box", {{"diamond", {0, 0, 0}, {1, 1, 1}, true, false, 45}}, {0, 0.68f}, 50, "diamond"},
        {"beside a turned box", {{"diamond", {0, 0, 0}, {1, 1, 1}, true, false, 45}}, {0.45f, 0.45f}, 50, "nothing"},
        {"an input block in front stops the pick", {{"tile", {0, 0, 0}}, {"block", {0, 0, -1}, {8, 12, 1}}}, {0, 0}, 50, "block"},
    };
    for (const Case& c : cases) EXPECT_EQ(pickAmong(c.areas, c.at, c.distance), c.expected) << c.what;
}

namespace {
class ContactCounter final : public Component {
public:
    std::vector<std::string> touched;
    void onTriggerEnter(HitArea& other) override { touched.push_back(other.object().name); }
};
} // namespace

TEST(Picking, TriggerContactsCallBothObjectsOnceWhenTheyBeginToOverlap) {
    ContactCounter* mover = nullptr;
    ContactCounter* wall = nullptr;
    SceneFixture fixture([&](Engine& engine) {
        SceneObject& a = engine.createObject("mover");
        a.setLocalPosition({-3, 0, 0});
        // Only the mover is a trigger; one of the two is enough for both to be told.
        a.addComponent<SphereHitArea>().trigger = true;
        mover = &a.addComponent<ContactCounter>();
        SceneObject& b = engine.createObject("wall");
        b.addComponent<BoxHitArea>();
        wall = &b.addComponent<ContactCounter>();
    });
    fixture.frames(2);
    // The sphere ends at x = -2.5 and the wall begins at -0.5.
    EXPECT_TRUE(mover->touched.empty());
    mover->object().setLocalPosition({0.5f, 0, 0});
    // The overlap lasts all three frames, yet each side notes it once, because only its beginning
    // is reported.
    fixture.frames(3);
    EXPECT_EQ(mover->touched, std::vector<std::string>{"wall"});
    EXPECT_EQ(wall->touched, std::vector<std::string>{"mover"});
    mover->object().setLocalPosition({-3, 0, 0});
    // A frame must run while they are apart; without it the parting would go unseen and the next
    // overlap would be no new contact.
    fixture.frames(1);
    mover->object().setLocalPosition({0, 0, 0});
    fixture.frames(1);
    EXPECT_EQ(mover->touched.size(), 2u) << "a new contact after leaving";
}
