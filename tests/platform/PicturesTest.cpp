// From an SVG file, through the atlas tool and the draw list, to pixels.

#include <fmt/format.h>

#include "engine/EngineTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/LineDrawing.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/storage/Assets.h"
#include "platform/desktop/Screenshots.h"
#include "platform/desktop/SdlImageDecoder.h"
#include "platform/desktop/graphics/FramePainter.h"
#include "platform/desktop/graphics/PageReader.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kSide = 200;
// The background: where a test expects pure blue, nothing was drawn.
constexpr Color kBlue{0, 0, 1, 1};

// Compares with a colour written as 0xRRGGBB, allowing 3 either way in each channel and ignoring
// alpha. The shift binds tighter than the mask, so `rgb >> 8 & 255` is the green byte.
MATCHER_P(Is, rgb, "") {
    *result_listener << fmt::format("which is {:02X}{:02X}{:02X}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - (rgb >> 16)) <= 3 && std::abs(arg.g - (rgb >> 8 & 255)) <= 3 &&
           std::abs(arg.b - (rgb & 255)) <= 3;
}

// Takes art from SVG text to pixels: `Bake` runs the atlas tool in `folder`, a test draws the
// sprite into `list`, and `Shoot` paints the list into `shot`. The folder is also the root from
// which `screenshots` reads pages, so a test can damage a baked page on disk before it is drawn.
class PicturesTest : public EngineTest {
protected:
    PicturesTest() { list.Begin({kSide, kSide}, kBlue); }

    /// Bakes an atlas of one sprite. Empty when the tool fails.
    Sprite Bake(const std::string& attributes, const std::string& art) {
        // The key joins the atlas name and the file name without its ending. The atlas is gone on
        // return, while the tests go on using the texture through the sprite.
        const std::optional<Atlas> atlas = BakeAtlas({{"toy", attributes, art}});
        return atlas ? atlas->sprites.at("toys/toy") : Sprite();
    }

    struct Art {
        std::string name, attributes, art;
    };
    /// Nothing when the tool fails.
    std::optional<Atlas> BakeAtlas(const std::vector<Art>& drawings) {
        std::string files;
        for (const auto& [name, attributes, art] : drawings) {
            folder.Write(name + ".svg",
                         fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, art));
            files += fmt::format(" '{}.svg'", name);
        }
        // The command below changes directory before it starts the tool, so this path must be
        // absolute. The relative names of the drawings and of the atlas then land in the temporary
        // folder.
        const auto tool = std::filesystem::path(assets::PathOf("../bake_atlas"));
        const auto command =
            fmt::format("cd '{}' && '{}' atlases/toys.atlas{} 2>errors", folder.Path().string(), tool.string(), files);
        // The tool's messages are in the file `errors`, which each run overwrites; tests read it
        // to explain or check a failure.
        if (std::system(command.c_str()) != 0) return std::nullopt;
        return Atlas::Parse("toys", folder.Read("atlases/toys.atlas"));
    }

    /// A red disc of radius 30 that stands on its pivot.
    Sprite Ball() {
        // SVG's y points down and the view box ends at y = 0, so the origin is the bottom centre:
        // the circle from -60 to 0 becomes a disc from 0 to 60 above the pivot.
        return Bake(R"(viewBox="-30 -60 60 60" data-rim="10" data-scale="1.5")",
                    R"(<circle cy="-30" r="30" fill="red"/>)");
    }

    /// A square of 1100, red over green, on a page of several bands.
    Sprite LargeRedOverGreen() {
        // The pivot is again the bottom centre, so green fills heights 0 to 550 and red 550 to
        // 1100.
        return Bake(R"(viewBox="-550 -1100 1100 1100")",
                    R"(<rect x="-550" y="-1100" width="1100" height="550" fill="red"/>)"
                    R"(<rect x="-550" y="-550" width="1100" height="550" fill="#00FF00"/>)");
    }

    // The list is left as it is, so a second call paints the same drawings again, along with
    // whatever was added or edited since.
    void Shoot() { shot = screenshots.Take(list); }
    // Counts y from the bottom, as the draw list does, while bitmap rows run from the top: y = 0
    // is row 199.
    Pixel At(int x, int y) const { return shot.At(x, kSide - 1 - y); }

    TemporaryFolder folder;
    Screenshots screenshots{folder.Path()};
    DrawList list;
    Bitmap shot;
};

TEST_F(PicturesTest, ARimmedSpriteStandsOnItsPivotInItsDressing) {
    const Sprite ball = Ball();
    EXPECT_EQ(ball.Bounds(), (Rect{{-30, 0}, {30, 60}}));
    ASSERT_EQ(ball.Outline().size(), 1u);
    const std::vector<Vec2> outline = ball.Outline()[0];
    // The disc's centre is 30 above the pivot and its radius is 30, so the outline runs about one
    // unit outside the edge.
    for (const Vec2& point : outline) EXPECT_NEAR(glm::distance(point, {0, 30}), 31, 1.5f);

    Material dressed;
    dressed.SetFloat("_OuterOutlineFade", 1);
    dressed.SetFloat("_ShadowFade", 1);
    Material hinted;
    hinted.SetFloat("_OuterOutlineFade", 1);
    hinted.SetColor("_OuterOutlineColor", {0, 1, 0, 1});
    DrawSprite(list, Affine::From({50, 100}, 0, {1, 1}), ball, kWhite, dressed);
    DrawSprite(list, Affine::From({150, 100}, 0, {1, 1}), ball, kBlack.WithAlpha(0.5f), hinted);
    Shoot();

    // The pivot is at y = 100, so the centre is at 130 and the disc ends at 160. The rim of 10
    // covers 165, and 173 lies beyond it.
    EXPECT_THAT(At(50, 130), Is(0xFF0000));
    EXPECT_THAT(At(50, 165), Is(0xFFFFFF));
    EXPECT_THAT(At(50, 173), Is(0x0000FF));
    EXPECT_THAT(At(50, 82), Is(0x170ECC)) << "the shadow";
    // Black at half opacity over blue leaves 255 / 2, or 0x80. A rim that also lay behind the body
    // would show through as green.
    EXPECT_THAT(At(150, 130), Is(0x000080)) << "the rim must not fill a silhouette";
    EXPECT_THAT(At(150, 165), Is(0x00FF00));
}

TEST_F(PicturesTest, ShrunkSpritesHaveNoFringesSeamsOrShimmer) {
    // One unit in four is opaque red and the rest is clear, a pattern too fine for the screen once
    // shrunk, so each pixel has to blend the two.
    const Sprite stripes =
        Bake(R"(viewBox="0 0 64 64")", R"(<path d="M0 32H64" stroke="red" stroke-width="64" stroke-dasharray="1 3"/>)");
    DrawSliced(list, {}, stripes, {{0, 0}, {kSide, kSide}}, kWhite, {.unitsPerPixel = 0.15f, .tiled = true});
    Shoot();
    for (int y = 0; y < kSide; y += 3) {
        for (int x = 0; x < kSide; x += 3) {
            // Red of coverage c over blue gives 255c of red and 255(1 - c) of blue, for instance
            // 64 and 191, which add up to 255. Black bleeding in from clear pixels would lower the
            // sum.
            ASSERT_NEAR(At(x, y).r + At(x, y).b, 255, 3) << "dark at " << x << ", " << y;
            // The stripes are vertical, so each column must keep the colour that it has in row 5,
            // across the borders between tiles too.
            ASSERT_NEAR(At(x, y).r, At(x, 5).r, 3) << "a seam at " << x << ", " << y;
        }
    }
    for (int x = 2; x < 8; ++x) EXPECT_NEAR(At(x, 5).r, 64, 8) << "a quarter of each pixel is red";
}

TEST_F(PicturesTest, EditsOfATextureShowAndLinesHaveSoftEdges) {
    Texture texture(Bitmap(8, 8));
    // The list keeps a pointer to the texture, which therefore has to outlive each `Shoot`.
    list.AddQuad(&texture, {}, {{0, 0}, {8, 8}}, texture.UvOf({0, 0, 8, 8}), kWhite);
    DrawLine(list, {}, std::vector<Vec2>{{0, 100}, {200, 100}}, {3, 3, kBlack, kBlack});
    Shoot();
    EXPECT_THAT(At(50, 100), Is(0x000000));
    EXPECT_THAT(At(50, 101), Is(0x000080));

    texture.Edit({1, 0, 1, 1}).At(1, 0) = {255, 0, 0, 255};
    texture.Edit({6, 7, 1, 1}).At(6, 7) = {0, 255, 0, 255};
    Shoot();
    // Row 0 of the texture is its top, so the edit at (1, 0) shows at height 7 and the one at (6,
    // 7) at height 0.
    EXPECT_THAT(At(1, 7), Is(0xFF0000));
    EXPECT_THAT(At(6, 0), Is(0x00FF00));
}

TEST_F(PicturesTest, CoverageIsDrawnWhiteOfItsOpacityAndItsEditsShow) {
    CoverageMap coverage(4, 140);  // taller than a band of rows that goes to the card at once
    std::ranges::fill(coverage.values, 255);
    coverage.At(1, 100) = 64;
    Texture texture(std::move(coverage));
    list.AddQuad(&texture, {}, {{0, 0}, {4, 140}}, texture.UvOf({0, 0, 4, 140}), kWhite);
    Shoot();
    // Row r of the map is drawn at height 139 - r.
    EXPECT_THAT(At(2, 139 - 130), Is(0xFFFFFF));
    // White at 64 / 255 over blue adds 0x40 of red and green and leaves blue full.
    EXPECT_THAT(At(1, 139 - 100), Is(0x4040FF));

    texture.EditCoverage({2, 120, 1, 1}).At(2, 120) = 0;
    Shoot();
    EXPECT_THAT(At(2, 139 - 120), Is(0x0000FF));
    // The row next to the edited one keeps its value, so the edit reached the card at the right
    // place.
    EXPECT_THAT(At(2, 139 - 121), Is(0xFFFFFF));
}

TEST_F(PicturesTest, ADamagedPageIsReportedOnceAndDamagedBytesDecodeToNothing) {
    const Sprite ball = Ball();
    const std::string png = folder.Read("atlases/toys.0.png");
    EXPECT_TRUE(SdlImageDecoder().Decode(png));
    // No bytes, text, the mere start of a JPEG and half a PNG: each must give no bitmap at all,
    // not a partial one.
    for (const std::string& bytes :
         {std::string(), std::string("<svg/>"), std::string("\xFF\xD8 no"), png.substr(0, png.size() / 2)})
        EXPECT_FALSE(SdlImageDecoder().Decode(bytes));

    // Damaged after the bake but before the first drawing, while no intact copy of the page has
    // been loaded.
    folder.Write("atlases/toys.0.png", png.substr(0, 60));
    DrawSprite(list, Affine::From({50, 100}, 0, {1, 1}), ball, kWhite, {});
    Shoot();
    // The second picture needs the same page again and must not add a second error.
    Shoot();
    EXPECT_THAT(At(50, 130), Is(0x0000FF));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("data/atlases/toys.0.png")));
}

/// The bands of a page as one bitmap; nothing when a band but the last has a number of rows not divisible by four.
std::optional<Bitmap> Joined(const std::optional<PageBands>& page) {
    if (!page) return std::nullopt;
    Bitmap whole(page->width, page->height);
    int row = 0;
    for (const Bitmap& band : page->bands) {
        // The last band is recognised by its address, so the loop has to go by reference.
        if (band.width != page->width || (band.height % 4 != 0 && &band != &page->bands.back())) return std::nullopt;
        std::ranges::copy(band.pixels, &whole.At(0, row));
        row += band.height;
    }
    // Bands that stop short of the page's height do not count as a page.
    return row == page->height ? std::optional(whole) : std::nullopt;
}

TEST_F(PicturesTest, APageReadByRowsMatchesTheDecoderAtFullAndAtHalfSize) {
    ASSERT_TRUE(Ball());
    const auto file = folder.Path() / "atlases/toys.0.png";
    const std::optional<Bitmap> decoded = SdlImageDecoder().Decode(folder.Read("atlases/toys.0.png"));
    // Read once with a large limit and below with a tiny one: both must equal the decoder's
    // result, so the borders between bands leave no trace.
    const std::optional<Bitmap> whole = Joined(ReadPage(file, false, 1 << 20));
    ASSERT_TRUE(decoded && whole);
    EXPECT_EQ(whole->pixels, decoded->pixels);
    constexpr int kSmallBands = 100;  // of four rows
    const std::optional<Bitmap> full = Joined(ReadPage(file, false, kSmallBands)),
                                half = Joined(ReadPage(file, true, kSmallBands));
    ASSERT_TRUE(full && half);
    EXPECT_EQ(full->pixels, decoded->pixels);
    // Halving rounds up, so a page 121 wide becomes 61 wide and no column is lost.
    ASSERT_EQ(std::pair(half->width, half->height), std::pair((full->width + 1) / 2, (full->height + 1) / 2));
    int opaque = 0;
    for (int y = 0; y < half->height; ++y) {
        for (int x = 0; x < half->width; ++x) {
            // Clamps to the last column and row. With a width of 121, the half-size column 60
            // covers columns 120 and 121, and the latter falls back to 120.
            const auto at = [&](int dx, int dy) {
                return full->At(std::min(2 * x + dx, full->width - 1), std::min(2 * y + dy, full->height - 1));
            };
            const int alpha = at(0, 0).a + at(1, 0).a + at(0, 1).a + at(1, 1).a;
            ASSERT_NEAR(half->At(x, y).a, alpha / 4.0, 1) << x << ", " << y;
            // Red is a plain average of the four pixels, not weighted by their alpha.
            ASSERT_NEAR(half->At(x, y).r, (at(0, 0).r + at(1, 0).r + at(0, 1).r + at(1, 1).r) / 4.0, 1);
            // Counted because an empty page would pass all the comparisons above.
            opaque += half->At(x, y).a == 255;
        }
    }
    EXPECT_GT(opaque, 100) << "the ball shows";

    // Cut after 200 bytes, the page must give nothing, not the bands that were read up to there.
    folder.Write("atlases/toys.0.png", folder.Read("atlases/toys.0.png").substr(0, 200));
    EXPECT_FALSE(ReadPage(file, true, kSmallBands));
    EXPECT_FALSE(ReadPage(folder.Path() / "no such page.png", false, kSmallBands));
}

TEST_F(PicturesTest, ALargePageGoesToTheCardBandByBandAndOneDamagedHalfWayIsNotDrawn) {
    const Sprite large = LargeRedOverGreen();
    ASSERT_TRUE(large);
    const Texture& page = *large.Data().frame.texture;
    // The picture alone has 1100 x 1100 = 1,210,000 pixels, more than the 1,048,576 compared with
    // here.
    ASSERT_GT(page.Width() * page.Height(), 1 << 20) << "a page of several bands";
    // Drawn small, from the half and the quarter size, with the edge of the colours halfway up the screen.
    for (const auto& [scale, bottom] : {std::pair(0.35f, -90.0f), std::pair(0.15f, 20.0f)}) {
        list.Begin({kSide, kSide}, kBlue);
        DrawSprite(list, Affine::From({100, bottom}, 0, {scale, scale}), large, kWhite, {});
        Shoot();
        EXPECT_THAT(At(100, 150), Is(0xFF0000)) << "the top bands at " << scale;
        EXPECT_THAT(At(100, 50), Is(0x00FF00)) << "the bottom bands at " << scale;
    }

    const std::string png = folder.Read(page.File());
    // Keeps three fifths of the bytes, so that decoding succeeds for a while before it fails.
    folder.Write(page.File(), png.substr(0, png.size() * 3 / 5));
    int bands = 0;
    // The band callback counts and returns true each time, so it is the damage that ends the read,
    // not the callback.
    EXPECT_FALSE(ReadPageInBands(
        folder.Path() / page.File(), false, 1 << 18, [](int, int) { return true; },
        [&](const Bitmap&) { return ++bands > 0; }));
    EXPECT_GT(bands, 0) << "the damage is past the first band";
    list.Begin({kSide, kSide}, kBlue);
    // The top edge lands at -900 + 1100 = 200, the top of the screen. What would show is red from
    // the bands that did arrive, so blue proves that a half-read page is not drawn.
    DrawSprite(list, Affine::From({100, -900}, 0, {1, 1}), large, kWhite, {});  // its top rows, at their own size
    // `screenshots` has already drawn this page from the intact file; a new instance has to read
    // the damaged one.
    Screenshots afresh{folder.Path()};
    shot = afresh.Take(list);
    EXPECT_THAT(At(100, 150), Is(0x0000FF));
    EXPECT_THAT(errors, ElementsAre(HasSubstr(page.File())));
}

TEST_F(PicturesTest, ALargePagePreparedAPartAFrameIsDrawnFromEachOfItsSizes) {
    const Sprite large = LargeRedOverGreen();
    ASSERT_TRUE(large);
    const Texture& page = *large.Data().frame.texture;
    // Set before `SdlVideo` is created, as SDL picks its driver when video starts. The override
    // priority also beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Declared before the window and the painter, so that it is destroyed after them.
    const SdlVideo video;
    const auto window = Own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "no window");
    FramePainter painter(*window, folder.Path());
    DrawList nothing;
    nothing.Begin({kSide, kSide}, kBlue);
    int frames = 0;
    // `Prepare` returns false until the page is ready, and each round paints an empty frame, as a
    // running game would. The cap of 10000 rounds, each with a delay of 1 ms, turns a page that
    // never gets ready into a failure instead of a hang.
    for (; !painter.Prepare(page) && frames < 10000; ++frames) {
        painter.Paint(nothing);
        SDL_Delay(1);  // while it decodes
    }
    ASSERT_LT(frames, 10000) << "the page is prepared in the end";

    const auto target =
        Own(SDL_CreateTexture(painter.Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kSide, kSide),
            "no target");
    // The painter then draws into a texture of known size instead of the 16 x 16 window, and
    // `SDL_RenderReadPixels` reads from that same target.
    ASSERT_EQ(SDL_SetRenderTarget(painter.Renderer(), target.get()), 0);
    // Its top rows at their own size, then the whole from the half and the quarter size.
    struct Case {
        float scale, bottom;
        int low;  ///< the colour low on the screen
    };
    // At scale 1 the screen shows heights 900 to 1100 of the square, so the low probe is red as
    // well. In the other two cases it falls in the green half.
    for (const auto& [scale, bottom, low] : {Case{1, -900, 0xFF0000}, {0.35f, -90, 0x00FF00}, {0.15f, 20, 0x00FF00}}) {
        list.Begin({kSide, kSide}, kBlue);
        DrawSprite(list, Affine::From({100, bottom}, 0, {scale, scale}), large, kWhite, {});
        painter.Paint(list);
        shot = Bitmap(kSide, kSide);
        ASSERT_EQ(SDL_RenderReadPixels(painter.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                                       kSide * int(sizeof(Pixel))),
                  0);
        EXPECT_THAT(At(100, 150), Is(0xFF0000)) << "at " << scale;
        EXPECT_THAT(At(100, 50), Is(low)) << "at " << scale;
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PicturesTest, PagesDecodedBeforeTheCacheAreTakenOverAtTheirOwnSizeAndTheirFailuresReported) {
    const Sprite ball = Ball();
    ASSERT_TRUE(ball);
    const Texture& page = *ball.Data().frame.texture;
    const std::string png = folder.Read(page.File());
    std::vector<TextureCache::HeadStart> early;
    // The same file twice, at half size and at its own size, to show that each request gets the
    // one that fits it.
    early.emplace_back(folder.Path(), page.File(), true);
    early.emplace_back(folder.Path(), page.File(), false);
    // Both must have finished before the file is damaged below, or they might read the damaged
    // bytes.
    for (const auto& start : early) start.decoding.wait();
    folder.Write(page.File(), png.substr(0, 60));  // from here on, a decode of the page fails

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const SdlVideo video;
    const auto window = Own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "no window");
    const FramePainter painter(*window, folder.Path());
    const auto widthOf = [](SDL_Texture* texture) {
        int width = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
        return width;
    };
    {
        TextureCache cache(*painter.Renderer(), folder.Path(), std::move(early));
        SDL_Texture* whole = cache.Get(page);
        ASSERT_TRUE(whole) << "the decode from before the damage";
        EXPECT_EQ(widthOf(whole), page.Width());
        cache.SetScreenScale(0.25f);
        // A second texture object of the same file, which the cache has not served yet. It must
        // find the remaining head start by its file, at the size that the smaller screen scale
        // asks for.
        const Texture sameFile(page.File(), page.Width(), page.Height());
        SDL_Texture* halved = cache.Get(sameFile);
        ASSERT_TRUE(halved) << "the half size, left for the first use at that size";
        EXPECT_EQ(widthOf(halved), (page.Width() + 1) / 2);
        EXPECT_THAT(errors, IsEmpty());
    }

    std::vector<TextureCache::HeadStart> damaged;
    damaged.emplace_back(folder.Path(), page.File(), false);
    TextureCache cache(*painter.Renderer(), folder.Path(), std::move(damaged));
    // The head start failed, so there is no texture. Asking twice must still leave a single error.
    EXPECT_FALSE(cache.Get(page));
    EXPECT_FALSE(cache.Get(page));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("data/atlases/toys.0.png")));
}

TEST_F(PicturesTest, TheSpritesOfTheFirstPictureGetAFirstPageOfTheirOwn) {
    const std::string disc = R"(<circle cx="20" cy="20" r="20" fill="red"/>)";
    const std::optional<Atlas> atlas = BakeAtlas({{"large", R"(viewBox="0 0 400 400")", disc},
                                                  {"splash", R"(viewBox="0 0 40 40" data-page="first")", disc},
                                                  {"small", R"(viewBox="0 0 40 40")", disc}});
    ASSERT_TRUE(atlas) << folder.Read("errors");
    ASSERT_EQ(atlas->pages.size(), 2u);
    // The splash is second in the input, yet `data-page="first"` puts it on page 0.
    EXPECT_EQ(atlas->sprites.at("toys/splash").Data().frame.texture, atlas->pages[0]);
    // The large drawing's view box of 400 x 400 is 160,000 pixels, far above this bound of 10,000.
    EXPECT_LT(atlas->pages[0]->Width() * atlas->pages[0]->Height(), 100 * 100) << "no room for the large one";
    for (const char* other : {"toys/large", "toys/small"})
        EXPECT_EQ(atlas->sprites.at(other).Data().frame.texture, atlas->pages[1]) << other;
}

TEST_F(PicturesTest, AnAtlasLargerThanAPageSpreadsOverPagesThatEachHoldWholeSprites) {
    // Rimmed discs, each of a picture, a rim and a shadow, which are drawn together; the large one's picture and rim
    // are too large to share a page.
    const auto disc = [](const std::string& name, int radius) {
        return Art{name, fmt::format(R"(viewBox="{} {} {} {}" data-rim="8")", -radius, -radius, 2 * radius, 2 * radius),
                   fmt::format(R"(<circle r="{}" fill="red"/>)", radius)};
    };
    const std::vector<std::string> names = {"disc0", "disc1", "disc2", "disc3", "large"};
    std::vector<Art> drawings;
    for (const std::string& name : names) drawings.push_back(disc(name, name == "large" ? 550 : 300));
    const std::optional<Atlas> atlas = BakeAtlas(drawings);
    ASSERT_TRUE(atlas) << folder.Read("errors");

    EXPECT_GT(atlas->pages.size(), 1u);
    for (const auto& page : atlas->pages) {
        // With this limit the large disc's picture and rim, each at least 1100 wide and high, fit
        // neither side by side nor one above the other, as 2 x 1100 exceeds 2048.
        EXPECT_LE(page->Width(), 2048);
        EXPECT_LE(page->Height(), 2048);
    }
    for (const std::string& name : names) {
        const SpriteData& data = atlas->sprites.at("toys/" + name).Data();
        ASSERT_TRUE(data.rim.texture && data.shadow.texture) << name;
        if (name == "large") {
            EXPECT_NE(data.rim.texture.get(), data.picture.texture.get());
        } else {
            // For the smaller discs, the picture, rim and shadow must all be on the page of the
            // frame.
            for (const Patch* patch : {&data.picture, &data.rim, &data.shadow})
                EXPECT_EQ(patch->texture.get(), data.frame.texture.get()) << name;
        }
    }

    // Each is drawn from the pages that its index lines name.
    for (size_t i = 0; i < names.size(); ++i) {
        // Scaled to 15 wide and set 40 apart, so a disc reaches 7.5 from its centre. The probe at
        // the centre must hit it and the one 15 higher must miss.
        const Sprite& sprite = atlas->sprites.at("toys/" + names[i]);
        DrawSprite(list, Affine::From({20 + 40 * float(i), 100}, 0, Vec2(15 / sprite.Size().x)), sprite, kWhite, {});
    }
    Shoot();
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_THAT(At(20 + 40 * int(i), 100), Is(0xFF0000)) << names[i];
        EXPECT_THAT(At(20 + 40 * int(i), 115), Is(0x0000FF)) << names[i];
    }
}

TEST_F(PicturesTest, APageThatTheLastFrameDidNotDrawGoesAtAReleaseAndIsReadAgainWhenNextDrawn) {
    const Sprite ball = Ball();
    ASSERT_TRUE(ball);
    const Texture& page = *ball.Data().frame.texture;
    const std::string png = folder.Read(page.File());
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const SdlVideo video;
    const auto window = Own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "no window");
    const FramePainter painter(*window, folder.Path());
    TextureCache cache(*painter.Renderer(), folder.Path());
    ASSERT_TRUE(cache.Get(page));
    // With the file damaged, a successful `Get` can only come from the texture still held, which
    // makes a release visible.
    folder.Write(page.File(), png.substr(0, 60));  // from here on, a read of the page fails

    cache.EndFrame();
    ASSERT_TRUE(cache.Get(page));
    cache.EndFrame();
    // The frame that just ended drew the page, so this release must spare it.
    cache.ReleaseUnused();
    EXPECT_TRUE(cache.Get(page)) << "drawn by the last frame, it stays";
    cache.EndFrame();
    // The second `EndFrame` closes a frame in which nothing asked for the page, so the release
    // that follows may drop it.
    cache.EndFrame();
    cache.ReleaseUnused();
    EXPECT_FALSE(cache.Get(page)) << "gone, it is read again";
    EXPECT_THAT(errors, ElementsAre(HasSubstr(page.File())));

    folder.Write(page.File(), png);
    // The failed page goes through the same steps, an unused frame and a release, before it is
    // tried again with the restored file.
    cache.EndFrame();
    cache.EndFrame();
    cache.ReleaseUnused();
    EXPECT_TRUE(cache.Get(page)) << "and comes back";
}

TEST_F(PicturesTest, MalformedArtFailsTheBakeAndNamesItsFile) {
    // One mistake each: no view box, slices of 5 + 5 in a picture of 9, a rim that is no number,
    // an unknown page, and an element that is never closed.
    const std::pair<const char*, const char*> cases[] = {
        {R"(width="9" height="9")", ""},
        {R"(viewBox="0 0 9 9" data-slice="5 0 5 0")", ""},
        {R"(viewBox="0 0 9 9" data-rim="wide")", ""},
        {R"(viewBox="0 0 9 9" data-page="last")", ""},
        {R"(viewBox="0 0 9 9")", "<g>"},
    };
    for (const auto& [attributes, art] : cases) {
        EXPECT_FALSE(Bake(attributes, art)) << attributes;
        // Each run overwrites `errors`, so the name found here comes from this case and not from
        // an earlier one.
        EXPECT_THAT(folder.Read("errors"), HasSubstr("toy.svg"));
    }
}

}  // namespace
}  // namespace platform
