#pragma once

#include <vector>

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

/// A straight road of the town, run from `start` to `end`.
class Path : public engine::Component {
public:
    enum class PathType { Horizontal, Vertical };

    PathType pathType = PathType::Horizontal;
    engine::Vec2 start{0}, end{0};
};

class Junction;

/// A decorative car: sent along a road, it may turn at a crossing and shakes when tapped. Its depth follows its y.
class Car : public engine::Component {
public:
    /// A body in the look of each direction, since mirroring one would put its light on the wrong side.
    struct Colour {
        engine::Sprite vertical, horizontal;
    };

    /// Idle, and free to be sent.
    bool hasReached = true;
    engine::Ref<engine::SpriteRenderer> carHull;
    std::vector<Colour> carColours;
    engine::Vec2 destination{0};
    Path::PathType direction = Path::PathType::Vertical;
    engine::Ref<engine::Animator> carAnim;
    /// Depth for each world unit of height.
    float depthPerY = 1;

    void StartMoving(engine::Vec2 start, engine::Vec2 end, float duration, Path::PathType type);
    void TurnCar(const Junction& path);
    void CarTapped();
    static bool CheckforTurn();

private:
    void RandomiseColour();
    void ShowBody();
    void Place(engine::Vec2 position);
    engine::Routine MoveTowards(engine::Vec2 start, float duration, Path::PathType type);

    size_t colour_ = 0;
    float speed_ = 0;
};

/// A crossing: a car that drives into it turns onto the other road one time in four.
class Junction : public engine::Component {
public:
    engine::Ref<Path> verticalPath, horizontalPath;
    engine::Ref<engine::Collider> trigger;

private:
    void Awake() override;
};

/// Sends an idle car along a random road now and then.
class CarSpawner : public engine::Component {
public:
    std::vector<engine::Ref<Car>> cars;
    std::vector<engine::Ref<Path>> paths;
    /// Seconds for one trip, and between two departures: min and max.
    engine::Vec2 duration{8, 12}, timePerCar{3, 6};
    float currentCountdown = 0;

private:
    void Update() override;
};
