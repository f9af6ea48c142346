// Moving sprites and making their draw list, beside the least that the same work can cost.

#include <benchmark/benchmark.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr int kSpritePixels = 64;
// The plain loop draws at 100 pixels to the unit round the centre (540, 960). A sprite at x = 5 is
// then centred on pixel 1040, and its 64-pixel square ends at 1072.
constexpr float kCameraSize = 9.6f, kPixelsPerUnit = 100;
const Vec2 kRoom{5, 9};

/// A point that bounces about within the screen.
struct Drift {
    Vec2 position, velocity;

    static Drift Random(RandomGenerator& random) {
        // Picks each axis on its own between minus and plus the reach, so kRoom gives x from -5 to
        // 5 and y from -9 to 9.
        const auto within = [&](Vec2 reach) {
            return Vec2(random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y));
        };
        return {within(kRoom), within({1, 1})};
    }

    // The velocity turns only after the point has passed the edge, and the position is not
    // clamped. Speeds start within 1 unit a second on each axis, so an overshoot is about 1/60 of
    // a unit, and the next step undoes it.
    void Step() {
        position += velocity * kFrame;
        if (std::abs(position.x) > kRoom.x) velocity.x = -velocity.x;
        if (std::abs(position.y) > kRoom.y) velocity.y = -velocity.y;
    }
};

class Drifter : public Component {
public:
    explicit Drifter(Drift drift) : drift_(drift) {}

private:
    void Update() override {
        drift_.Step();
        GetObject().SetLocalPosition(drift_.position);
    }

    Drift drift_;
};

/// The floor: a plain loop that moves the sprites and writes their vertices.
void PlainLoop(benchmark::State& state) {
    struct PlainSprite {
        Drift drift;
        Affine shape;
        Rect rect, uv;
        Pixel color;
    };
    RandomGenerator random(1);
    std::vector<PlainSprite> sprites;
    for (int i = 0; i < state.range(0); ++i)
        sprites.push_back({Drift::Random(random),
                           {},
                           Rect::Around({0, 0}, Vec2(kSpritePixels)),
                           {{0, 1}, {1, 0}},
                           Premultiply(kWhite)});
    // Allocated before the timed loop, which then only overwrites the vertices.
    std::vector<Quad> quads(sprites.size());

    for (auto _ : state) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            auto& [drift, shape, rect, uv, color] = sprites[i];
            drift.Step();
            // A position of (1, 2) becomes the pixel (640, 1160).
            shape.origin = drift.position * kPixelsPerUnit + Vec2(540, 960);
            // The corners go round the rectangle from its min. As uv runs from (0, 1) to (1, 0),
            // the corners at min y take v = 1 and those at max y take v = 0.
            quads[i][0] = {shape.Apply(rect.min), uv.min, color};
            quads[i][1] = {shape.Apply(Vec2(rect.max.x, rect.min.y)), {uv.max.x, uv.min.y}, color};
            quads[i][2] = {shape.Apply(rect.max), uv.max, color};
            quads[i][3] = {shape.Apply(Vec2(rect.min.x, rect.max.y)), {uv.min.x, uv.max.y}, color};
        }
        // Together with the clobber below, this makes the compiler treat the vertices as read.
        // Without them it could drop the writes that are being timed.
        benchmark::DoNotOptimize(quads.data());
        benchmark::ClobberMemory();
    }
}

/// Whole frames of the engine, each sprite an object with a component that moves it.
void EngineFrame(benchmark::State& state) {
    Application app;
    Object::Create("camera").Add<Camera>().orthographicSize = kCameraSize;
    // One sprite is shared by all the objects.
    const Sprite sprite = MakeSprite(Bitmap(kSpritePixels, kSpritePixels));
    for (int i = 0; i < state.range(0); ++i) {
        Object& object = Object::Create("sprite");
        object.Add<SpriteRenderer>().sprite = sprite;
        object.Add<Drifter>(Drift::Random(Random()));
    }
    // One frame runs untimed, so that work done only on the first frame stays out of the figures.
    app.RunFrame(kFrame);

    for (auto _ : state) app.RunFrame(kFrame);
    // Counts the first batch alone, so quads that land in another batch show up as a number below
    // the argument.
    state.counters["quads"] = double(DrawnFrame().Batches().front().quads.size());
}

BENCHMARK(PlainLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
