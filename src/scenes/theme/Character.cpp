#include "scenes/theme/Character.h"

#include "engine/scene/Time.h"

namespace theme {
namespace {

constexpr double kBreathSeconds = 2.4, kBlinkPeriod = 3.7, kBlinkSeconds = 0.13;
constexpr float kBreathDepth = 0.02f;

/// Keeps a character alive. It blinks by showing the sprite "<its sprite>-blink", where there is one, over the image.
class IdleCharacter : public engine::Component {
public:
    engine::Ref<ui::Image> body, eyelids;

private:
    void Update() override {
        if (body->GetSprite() != pose_) FollowPose();
        // By its name, so that neighbours are out of step without drawing on the game's chance.
        const double time = engine::Time().unscaledTime + double(pose_.Name().size());
        const auto breath = float(std::sin(glm::radians(360 * time / kBreathSeconds))) * kBreathDepth / 2;
        body->GetObject().SetLocalScale({1 - breath / 2, 1 + breath});
        const bool isBlinking = eyelids->GetSprite() && std::fmod(time, kBlinkPeriod) < kBlinkSeconds;
        eyelids->color = isBlinking ? body->color : engine::kClear;
    }

    void FollowPose() {
        pose_ = body->GetSprite();
        const std::string blink = pose_.Name() + "-blink";
        eyelids->SetSprite(pose_ && engine::SpriteExists(blink) ? engine::LoadSprite(blink) : engine::Sprite());
    }

    engine::Sprite pose_;
};

}  // namespace

ui::Image& Character(Node parent, std::string name, std::string_view sprite, Spot feet, float scale) {
    auto& body = Picture(parent, std::move(name), sprite, feet);
    body.Rectangle().SetPivot(body.GetSprite().Pivot()).SetSize(body.GetSprite().Size() * scale);
    auto& idle = body.GetObject().Add<IdleCharacter>();
    idle.body = body;
    idle.eyelids = Picture(body, "eyelids", "", Fill(), engine::kClear);
    return body;
}

}  // namespace theme
