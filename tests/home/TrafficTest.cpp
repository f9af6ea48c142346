/*
 * Runs two cars along a vertical road ten units long and checks that a car still under way is not
 * sent off again. The fixture pins both of the spawner's ranges to a single value, one second for
 * a trip and 0.2 seconds between departures, so a position can be foretold from the time that has
 * passed.
 */
#include "engine/EngineTest.h"
#include "home/town/Traffic.h"

namespace {

using engine::Vec2;

/// One road down the screen and two cars on it.
class Traffic : public EngineTest {
protected:
    Traffic() {
        engine::Build([&] {
            engine::Object& root = engine::Object::Create("town");
            road = &root.AddChild("road").Add<Path>();
            road->pathType = Path::PathType::Vertical;
            road->start = {0, 0};
            road->end = {0, -10};
            for (Car*& car : cars) car = &root.AddChild("car").Add<Car>();
            spawner = &root.Add<CarSpawner>();
            spawner->cars = {cars[0], cars[1]};
            spawner->paths = {road};
            spawner->duration = {1, 1};
            spawner->timePerCar = {0.2f, 0.2f};
        });
    }

    float Y(const Car& car) const { return car.GetObject().Position().y; }

    Path* road = nullptr;
    Car* cars[2] = {};
    CarSpawner* spawner = nullptr;
};

TEST_F(Traffic, ACarIsSentAgainOnlyOnceItHasArrived) {
    RunSeconds(0.5f);
    ASSERT_FALSE(cars[0]->hasReached);
    ASSERT_FALSE(cars[1]->hasReached);
    // y falls from 0 to -10 along the road, so the lower car is the one that left first, whichever
    // of the two the spawner chose.
    const Car& lead = Y(*cars[0]) < Y(*cars[1]) ? *cars[0] : *cars[1];
    EXPECT_NEAR(Y(lead), -5, 0.6f) << "ten units in a second, and not sent back to the start meanwhile";
    EXPECT_EQ(cars[0]->GetObject().Position().z, Y(*cars[0])) << "drawn by the height of its wheels";

    RunSeconds(0.6f);
    EXPECT_TRUE(Y(lead) < -9.9f || Y(lead) > -2) << "at the end of the road, or sent off again from its start";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Traffic, WithEveryCarOnTheRoadTheNextDepartureWaits) {
    // With no pause between departures both cars leave at once, and the spawner then has none to
    // send. A car sent back to the start would show a higher y than before.
    spawner->timePerCar = {0, 0};
    RunFrames(3);
    const float before[] = {Y(*cars[0]), Y(*cars[1])};
    RunFrames(10);
    for (int i = 0; i < 2; ++i) EXPECT_LT(Y(*cars[i]), before[i]) << "still on its first trip";
}

}  // namespace
