/*
 * Builds a scene with one counting component and checks that three frames give exactly three
 * updates, the first frame included.
 */
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {
class Counter final : public Component {
public:
    int updates = 0;
    void update() override { ++updates; }
};
} // namespace

TEST(Smoke, ComponentUpdatesEveryFrame) {
    Counter* counter = nullptr;
    SceneFixture fixture([&](Engine& engine) { counter = &engine.createObject("c").addComponent<Counter>(); });
    fixture.frames(3);
    EXPECT_EQ(counter->updates, 3);
}
