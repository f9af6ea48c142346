/*
 * Drives the town's cars. The spawner picks a car and a road at random, and the car's routine then
 * moves it a step each frame until it arrives. `hasReached` links the two: it is false during a
 * trip, and the spawner passes over such a car. A junction can change the destination on the way,
 * which works because the routine reads it anew every frame.
 */
#include "home/town/Traffic.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kArrival = 0.05f;
constexpr int kTurnOdds = 4;

// The result is used as an index, so callers make sure the list is not empty first.
int Draw(int count) { return engine::Random().Range(0, count); }
float DrawBetween(engine::Vec2 range) { return engine::Random().Range(range.x, range.y); }

}  // namespace

void Car::StartMoving(engine::Vec2 start, engine::Vec2 end, float duration, Path::PathType type) {
    // Has to be set before the routine starts, which works out the speed from it.
    destination = end;
    RandomiseColour();
    StartRoutine(MoveTowards(start, duration, type));
}

void Car::RandomiseColour() {
    if (!carColours.empty()) colour_ = size_t(Draw(int(carColours.size())));
}

void Car::ShowBody() {
    if (!carHull || carColours.empty()) return;
    // The remainder keeps the index in range even if the list has become shorter since the draw.
    const Colour& colour = carColours[colour_ % carColours.size()];
    carHull->sprite = direction == Path::PathType::Vertical ? colour.vertical : colour.horizontal;
}

void Car::Place(engine::Vec2 position) { GetObject().SetPosition(engine::Vec3{position, position.y * depthPerY}); }

// The car heads straight from where it is to the end of the other road, at the speed of its
// original trip. If that road is not set, it turns its look but keeps its old destination.
void Car::TurnCar(const Junction& path) {
    if (carAnim) carAnim->Play("CarTurn");
    const bool wasVertical = direction == Path::PathType::Vertical;
    direction = wasVertical ? Path::PathType::Horizontal : Path::PathType::Vertical;
    GetObject().SetLocalScale(engine::Vec2{wasVertical ? -1.0f : 1.0f, 1});
    const engine::Ref<Path>& road = wasVertical ? path.horizontalPath : path.verticalPath;
    if (road) destination = road->end;
    ShowBody();
}

void Car::CarTapped() {
    if (carAnim) carAnim->Play("CarTurn");
}

bool Car::CheckforTurn() { return Draw(kTurnOdds) == 0; }

engine::Routine Car::MoveTowards(engine::Vec2 start, float duration, Path::PathType type) {
    GetObject().SetLocalScale(engine::Vec2{type == Path::PathType::Vertical ? 1.0f : -1.0f, 1});
    direction = type;
    ShowBody();
    Place(start);
    hasReached = false;
    // A trip of 20 units in 10 seconds runs at 2 units a second. The lower bound keeps a duration
    // of zero from dividing by zero.
    speed_ = glm::distance(start, destination) / std::max(duration, 0.01f);
    while (!hasReached) {
        const engine::Vec2 here = engine::Vec2(GetObject().Position());
        const engine::Vec2 toGo = destination - here;
        const float step = speed_ * engine::Time().deltaTime, left = glm::length(toGo);
        // Landing exactly on the destination prevents overshooting and also covers a remaining
        // distance of 0, which would otherwise be a divisor. At speed 2 and a frame of 0.1 s the
        // step is 0.2, so a car 0.15 away lands.
        Place(left <= step ? destination : here + toGo / left * step);
        if (glm::distance(engine::Vec2(GetObject().Position()), destination) <= kArrival) hasReached = true;
        AWAIT(engine::NextFrame());
    }
}

void Junction::Awake() {
    if (!trigger) return;
    trigger->onTriggerEnter.Add(this, [this](engine::Collider& visitor) {
        Car* car = visitor.GetObject().GetInParent<Car>();
        if (car && Car::CheckforTurn()) car->TurnCar(*this);
    });
}

void CarSpawner::Update() {
    if (currentCountdown > 0) {
        currentCountdown -= engine::Time().deltaTime;
        return;
    }
    if (cars.empty() || paths.empty()) return;
    Car* car = cars[size_t(Draw(int(cars.size())))].Get();
    // Leaving without resetting the countdown means a new draw in the next frame, so a busy car
    // delays the departure only until an idle one is drawn.
    if (!car || !car->hasReached) return;
    const Path* path = paths[size_t(Draw(int(paths.size())))].Get();
    if (!path) return;
    car->StartMoving(path->start, path->end, DrawBetween(duration), path->pathType);
    currentCountdown = DrawBetween(timePerCar);
}
