/*
 * Follows a particle emitter's bursts over time: how many particles live, how near they are to the
 * attractor, and in which order the landing events come.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/EngineTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace ui {
namespace {

using Particles = EngineTest;

TEST_F(Particles, BurstsFlyToTheAttractorAndReportEachLandingAndTheLast) {
    engine::Object& canvas = AddOverlayCanvas(engine::Object::Create("screen"), "canvas").GetObject();
    auto& emitter = canvas.AddChild("emitter").Add<ParticleImage>();
    emitter.sprite = engine::MakeSprite(engine::Bitmap(4, 4));
    emitter.lifetime = {0.5f};
    emitter.attractor = canvas.AddChild("counter");
    emitter.attractor->SetPosition(Vec2{200, 1700});
    std::string heard;
    emitter.onParticleFinished.Add(app, [&] { heard += '.'; });
    emitter.onLastParticleFinished.Add(app, [&] { heard += '!'; });
    RunFrames(5);

    emitter.AddBurst(0.1f, 2);
    emitter.AddBurst(1, 1);
    RunSeconds(0.58f);
    // Released at 0.1 s to live for 0.5 s, the pair is about 0.48 s old and nearly there.
    ASSERT_EQ(emitter.ParticleCount(), 2);
    ASSERT_EQ(engine::DrawnFrame().Batches().size(), 1U);
    for (const auto& quad : engine::DrawnFrame().Batches()[0].quads)
        EXPECT_LT(glm::distance(quad[0].position, Vec2(200, 1700)), 150);
    RunSeconds(0.3f);
    // Both landed at 0.6 s, but a burst is still due at 1 s, so the last-particle event waits.
    EXPECT_EQ(heard, "..");
    RunSeconds(1);
    EXPECT_EQ(heard, "...!");
}

}  // namespace
}  // namespace ui
