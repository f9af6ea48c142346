/*
 * Checks in which order cameras and renderers draw, that a failing renderer does not stop the
 * others, and what the camera shows on different screens. Markers append their names to the
 * fixture's page as they draw, so a frame's drawing order reads as a string. The fixture's camera
 * exists before each test body runs, and tests that add a second one rely on it being the older.
 * The last tests cover allocations in a warm frame and the errors for missing or malformed art.
 */
#include <stdexcept>

#include "engine/EngineTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/Allocations.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Draws by writing down its object's name.
class Marker : public Renderer {
public:
    explicit Marker(std::string& page) : page_(page) {}
    void Draw(DrawList&, const Affine&) override { page_ += GetObject().name; }

private:
    std::string& page_;
};

/// Draws nothing but trouble.
class Failing : public Renderer {
public:
    void Draw(DrawList&, const Affine&) override { throw std::runtime_error("torn page"); }
};

class RendererTest : public EngineTest {
protected:
    // The depth is local, so under a parent the two add up.
    Marker& Mark(const char* name, int order = 0, float z = 0, Object* parent = nullptr) {
        Object& object = parent ? parent->AddChild(name) : Object::Create(name);
        object.SetLocalPosition(Vec3(0, 0, z));
        Marker& marker = object.Add<Marker>(page);
        marker.sortingOrder = order;
        return marker;
    }

    // Clearing first makes the result that of a single frame.
    std::string Drawn() {
        page.clear();
        RunFrames();
        return page;
    }

    std::string page;
    Camera& camera = Object::Create("camera").Add<Camera>();
};

TEST_F(RendererTest, DrawsByLayerThenOrderThenDepthThenAge) {
    // Each name gives the expected place, and the values pull the other way: the overlay has a low
    // order, the background a high one, and "e" is deep but has a higher order. Among equal orders
    // the greater depth comes first, and "c" precedes "d" by age alone.
    Mark("f", -9).overlay = true;
    Mark("e", 1, 50);
    Marker& moving = Mark("c", 0, -1);
    Marker& hidden = Mark("d", 0, -1);
    Mark("b", 0, 2);
    Mark("a", 9, -50).sortingLayer = SortingLayer::Background;
    EXPECT_EQ(Drawn(), "abcdef");

    moving.GetObject().SetLocalPosition(Vec3(0, 0, 3));
    hidden.SetEnabled(false);
    EXPECT_EQ(Drawn(), "acbef");

    // Switching back and forth within one frame must not list the marker twice. The destroyed one
    // is gone before this frame draws.
    hidden.SetEnabled(true);
    hidden.SetEnabled(false);
    hidden.SetEnabled(true);
    moving.GetObject().Destroy();
    EXPECT_EQ(Drawn(), "abdef");
}

TEST_F(RendererTest, ANewDepthOrOrderAloneSortsAgain) {
    Object& parent = Object::Create("parent");
    Mark("a", 0, 1);
    Marker& b = Mark("b", 0, 0, &parent);
    EXPECT_EQ(Drawn(), "ab");
    parent.SetLocalPosition(Vec3(0, 0, 2));
    EXPECT_EQ(Drawn(), "ba");
    // The world depth is now 2 - 2 = 0, nearer than the 1 of "a".
    b.GetObject().SetLocalPosition(Vec3(0, 0, -2));
    EXPECT_EQ(Drawn(), "ab");
    // Were the depth reset to 0 here, "b" would lie at 2 with its parent and be drawn first.
    b.GetObject().SetLocalPosition(Vec2(5, 5));
    EXPECT_EQ(Drawn(), "ab") << "a move across keeps the depth";
    b.sortingOrder = -1;
    EXPECT_EQ(Drawn(), "ba");
}

TEST_F(RendererTest, AGroupSortsAsOne) {
    Object& outer = Object::Create("outer");
    Object& inner = outer.AddChild("inner");
    auto& group = outer.Add<SortingGroup>();
    inner.Add<SortingGroup>().sortingOrder = 5;
    Mark("a", -1);
    Marker& last = Mark("e", 1);
    Mark("d", 9, 0, &outer);
    Mark("c", 99, 0, &inner);
    Mark("b", -9, 0, &outer);
    // Outside, the orders are -1 for "a", 0 for the outer group and 1 for "e". Inside the group
    // they are -9, 5 for the inner group and 9, so the 99 of "c" counts only within the inner one.
    EXPECT_EQ(Drawn(), "abcde");

    last.GetObject().SetParent(&inner);
    EXPECT_EQ(Drawn(), "abecd");
    // Without the outer group its members compete with "a" directly: -9, -1, 5 for the inner
    // group, 9.
    group.SetEnabled(false);
    EXPECT_EQ(Drawn(), "baecd");
}

TEST_F(RendererTest, OneThatThrowsIsLoggedAndTheRestStillDraw) {
    Object& outer = Object::Create("outer");
    outer.Add<SortingGroup>().sortingOrder = 1;
    Mark("a");
    Object::Create("broken").Add<Failing>();
    Mark("c", 0, 0, &outer);
    outer.AddChild("broken").Add<Failing>().sortingOrder = 1;
    Mark("d", 2, 0, &outer);
    Object::Create("broken").Add<Failing>().overlay = true;
    Mark("e").overlay = true;
    Mark("b");
    // Each failing renderer, whether loose, in a group or among the overlays, has a marker that
    // draws after it.
    EXPECT_EQ(Drawn(), "abcde");
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(RendererTest, AClearingCameraHidesThoseBelowItAndTakesOverTheWorld) {
    Mark("w");
    Mark("m", 1).camera = camera;
    Camera& level = Object::Create("level").Add<Camera>();
    level.clearColor = kBlack;
    EXPECT_EQ(Camera::Main(), &level);
    // "w" names no camera and moves to the new main one. "m" stays with the lower camera, whose
    // picture is cleared away.
    EXPECT_EQ(Drawn(), "w");
    EXPECT_EQ(DrawnFrame().ClearColor(), kBlack);

    level.clears = false;
    EXPECT_EQ(Drawn(), "mw");
    level.GetObject().Destroy();
    EXPECT_EQ(Drawn(), "wm");
}

TEST_F(RendererTest, TheCameraKeepsTheDesignInSightOnEveryScreen) {
    camera.orthographicSize = 9.6f;
    camera.GetObject().SetPosition(Vec2(3, -2));
    // A taller screen keeps the half width, 5.4 * 2400 / 1080 = 12 high; a wider one keeps the
    // half height, 9.6 * 1440 / 1920 = 7.2 wide.
    const std::pair<IVec2, Vec2> cases[] = {
        {{540, 960}, {5.4f, 9.6f}}, {{1080, 2400}, {5.4f, 12}}, {{1440, 1920}, {7.2f, 9.6f}}};
    for (const auto& [screen, halfView] : cases) {
        app.SetScreen({screen.x, screen.y});
        const Vec2 topRight = Vec2(3, -2) + halfView;
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), topRight), 1e-3f) << screen.y;
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(topRight), Vec2(screen)), 1e-2f) << screen.y;
    }
}

TEST_F(RendererTest, FramesAllocateNothingOnceWarm) {
    const Sprite sprites[] = {LoadSprite("icons/home"), MakeSprite(Bitmap(9, 9))};
    std::vector<SpriteRenderer*> renderers;
    for (int i = 0; i < 100; ++i) {
        renderers.push_back(&Object::Create("sprite").Add<SpriteRenderer>());
        // Alternating two textures on the same spot prevents merging, so each sprite takes its own
        // batch.
        renderers.back()->sprite = sprites[i % 2];
    }
    RunFrames(2);
    ASSERT_EQ(DrawnFrame().Batches().size(), 100u);

    const auto before = playtest::AllocationCount();
    // Forces a new sort inside the measured frames. The pair moves to the end, where the textures
    // still alternate, so the number of batches stays at 100.
    renderers[10]->sortingOrder = renderers[11]->sortingOrder = 1;
    RunFrames(2);
    EXPECT_EQ(playtest::AllocationCount(), before);
}

TEST_F(RendererTest, MissingAndMalformedArtNamesItsFile) {
    EXPECT_FALSE(LoadSprite("icons/nothing"));
    EXPECT_FALSE(LoadSprite("no/such/atlas"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("data/art/icons/nothing.svg"), HasSubstr("data/art/no/such/atlas.svg")));

    // A malformed index throws, whereas a missing picture is logged and gives an empty sprite.
    for (const char* index :
         {"", "page 8 8\nsprite a\n", "page 8 8\nsprite a\nframe 1 0 0 8 8 0 0 8 8\nend\n", "slice 1 1 1 1\nend\n"})
        EXPECT_THAT([&] { Atlas::Parse("toys", index); },
                    ThrowsMessage<std::exception>(HasSubstr("data/atlases/toys.atlas")));
}

}  // namespace
}  // namespace engine
