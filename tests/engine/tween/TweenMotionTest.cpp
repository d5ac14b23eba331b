// What each kind of tween writes: moves, turns, scales, additive motions, shakes, punches, colours, named
// properties and values through accessors.

#include "TweenFixture.h"

#include "engine/assets/Material.h"
#include "engine/core/Random.h"
#include "engine/tween/detail/PunchMotion.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace Engine::Testing {

// A component with named values, as the UI and audio rooms' components will have.
class Dial : public Behaviour, public IPropertyTarget {
public:
    BRINDLE_OBJECT(Dial)
    std::optional<float> GetFloatProperty(std::string_view name) const override {
        // Alpha is not stored apart: it is the a of the colour, so a fade and a colour change
        // write to the same value.
        if (name == kAlpha) {
            return color.a;
        }
        if (name == kPitch) {
            return pitch;
        }
        // An empty result means that the component has no such property, which is different from a
        // property whose value is 0.
        return std::nullopt;
    }
    // Accepts the same names as the getter, so that a tween can read its start and write its
    // values under one name. An unknown name returns false and changes nothing.
    bool SetFloatProperty(std::string_view name, float value) override {
        if (name == kAlpha) {
            color.a = value;
        } else if (name == kPitch) {
            pitch = value;
        } else {
            return false;
        }
        return true;
    }
    std::optional<Color> GetColorProperty(std::string_view name) const override {
        return name == kColor ? std::optional<Color>(color) : std::nullopt;
    }
    // The whole colour is replaced, alpha included.
    bool SetColorProperty(std::string_view name, const Color& value) override {
        if (name != kColor) {
            return false;
        }
        color = value;
        return true;
    }
    Color color = Color::white;
    float pitch = 1.0F;
};

namespace {

// The tests name Ease::Linear wherever a value half way is worked out by hand: at 0.5 of 1 s it is
// simply the middle between start and end.
class TweenMotionTest : public TweenTest {};

TEST_F(TweenMotionTest, MovesAndScalesGoFromWhereTheNodeIsToTheirEnd) {
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition({100, 0, 0});
    // With false the node keeps its local position and so lands at 100 in the world. The move to
    // 110 is in world space and passes 105, though the local position only goes from 0 to 10.
    node->SetParent(parent->transform(), false);
    Tweens::Move(node, {110, 0, 0}, 1.0F).SetEase(Ease::Linear);
    Transform* local = Make("Local", parent)->transform();
    Tweens::MoveLocal(local, {0, 4, 0}, 1.0F).SetEase(Ease::Linear);
    Transform* scaled = Make("Scaled")->transform();
    Tweens::Scale(scaled, {3, 1, 1}, 1.0F).SetEase(Ease::Linear);
    Transform* tall = Make("Tall")->transform();
    // Only y is driven, from 1 to 5, so the middle is 3 and the other axes stay at 1.
    Tweens::ScaleY(tall, 5.0F, 1.0F).SetEase(Ease::Linear);
    Transform* by = Make("By")->transform();
    by->SetLocalPosition({1, 1, 1});
    Tweens::MoveLocal(by, {2, 0, 0}, 1.0F).SetEase(Ease::Linear).SetRelative();
    Frame(0.5);
    EXPECT_EQ(node->position(), Vector3(105, 0, 0));
    EXPECT_EQ(local->localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(scaled->localScale(), Vector3(2, 1, 1));
    EXPECT_EQ(tall->localScale(), Vector3(1, 3, 1));
    by->SetLocalPosition({1, 10, 1});
    Frame(0.5);
    // The end was fixed as (1, 1, 1) + (2, 0, 0) = (3, 1, 1). The y of 10 written half way neither
    // shifts that end nor survives the next frame.
    EXPECT_EQ(by->localPosition(), Vector3(3, 1, 1)) << "a relative end is fixed when the step begins";
}

TEST_F(TweenMotionTest, RotationsTakeTheShortWayOrTheWholeTurnAsAsked) {
    node->SetEulerAngles({0, 350, 0});
    Tweens::Rotate(node, Vector3(0, 10, 0), 1.0F).SetEase(Ease::Linear);
    Transform* full = Make("Full")->transform();
    // As rotations, 0 and 360 degrees are the same, so the short way would not move at all.
    // FullTurn goes through the angles instead.
    Tweens::RotateLocal(full, Vector3(0, 360, 0), 1.0F, RotateMode::FullTurn).SetEase(Ease::Linear);
    Transform* world = Make("World")->transform();
    world->SetEulerAngles({90, 0, 0});
    Tweens::RotateBy(world, {0, 360, 0}, 1.0F, Space::World).SetEase(Ease::Linear);
    Transform* own = Make("Own")->transform();
    own->SetEulerAngles({90, 0, 0});
    Tweens::RotateBy(own, {0, 360, 0}, 1.0F, Space::Self).SetEase(Ease::Linear).SetLoops(-1);
    Transform* quaternion = Make("Quaternion")->transform();
    Tweens::RotateLocal(quaternion, Quaternion::Euler(0, 0, 90), 1.0F).SetEase(Ease::Linear);

    Frame(0.5);
    EXPECT_EQ(node->rotation(), Quaternion::Euler(0, 0, 0)) << "350 to 10 passes 0, not 180";
    EXPECT_EQ(full->localRotation(), Quaternion::Euler(0, 180, 0)) << "half of a whole turn";
    // A turn in world space is multiplied on the left of the start rotation, and one in the node's
    // own space on the right. The start of 90 about x makes the two results differ.
    EXPECT_EQ(world->rotation(), Quaternion::Euler(0, 180, 0) * Quaternion::Euler(90, 0, 0));
    EXPECT_EQ(own->rotation(), Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(quaternion->localRotation(), Quaternion::Euler(0, 0, 45));
    // Now at 1.25 s: the full turn has ended, and the endless one is a quarter into its second
    // round, at 90 degrees.
    Frame(0.75);
    EXPECT_EQ(full->localRotation(), Quaternion::identity);
    EXPECT_EQ(own->rotation(), Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0)) << "the loop goes on";
}

TEST_F(TweenMotionTest, AdditiveMotionsAddUpWithOtherWritesOfTheSameFrame) {
    // Something else moves the node 1 along z every frame while two additive moves and a turn blend in.
    loop->AddHook(FramePhase::Routines, "follow", [this] { node->SetPosition(node->position() + Vector3(0, 0, 1)); });
    // An additive move adds only its share of each frame to the current position. A plain move
    // would write the whole position and wipe out the z that the hook adds.
    Tweens::MoveAdditive(node, {4, 0, 0}, 1.0F).SetEase(Ease::Linear);
    Tweens::MoveAdditive(node, {0, 2, 0}, 1.0F).SetEase(Ease::Linear);
    Tweens::RotateAdditive(node, {0, 10, 0}, 1.0F).SetEase(Ease::Linear);
    Tweens::RotateAdditive(node, {0, 20, 0}, 1.0F).SetEase(Ease::Linear);
    Play(0.5);
    // Five frames: half of 4 and half of 2 from the moves, and 5 times 1 from the hook. The turns
    // add up to half of 10 + 20 degrees.
    EXPECT_EQ(node->position(), Vector3(2, 1, 5));
    EXPECT_EQ(node->rotation(), Quaternion::Euler(0, 15, 0));
    Play(1.0);
    // Fifteen frames in all: the moves stop at their ends after 1 s, while the hook goes on to 15.
    EXPECT_EQ(node->position(), Vector3(4, 2, 15));
    EXPECT_EQ(node->rotation(), Quaternion::Euler(0, 30, 0));
}

TEST_F(TweenMotionTest, ShakesAndPunchesEndWhereTheyBeganAndRepeatForASeed) {
    // Plays one shake of 1 s in ten frames, returns the first nine positions and checks that the
    // tenth is exactly the start. Seed and position are set anew in each call, so the runs can be
    // compared with each other.
    const auto path = [this](int seed, const ShakeOptions& options) {
        Random::InitState(seed);
        node->SetLocalPosition({1, 2, 3});
        Tweens::ShakePosition(node, 1.0F, {0.5F, 0.5F, 0.5F}, 10, options);
        std::vector<Vector3> positions;
        for (int i = 0; i < 9; ++i) {
            Frame(0.1);
            positions.push_back(node->localPosition());
        }
        Frame(0.1);
        EXPECT_EQ(node->localPosition(), Vector3(1, 2, 3)) << "back at the start";
        return positions;
    };
    const std::vector<Vector3> first = path(7, {});
    EXPECT_EQ(path(7, {}), first) << "the same seed, the same shake";
    EXPECT_NE(path(8, {}), first);
    for (const Vector3& position : first) {
        const Vector3 offset = position - Vector3(1, 2, 3);
        // With at most 0.5 on each axis, the longest possible offset is the diagonal, 0.5 *
        // sqrt(3), about 0.87.
        EXPECT_LE(offset.magnitude(), 0.5F * std::sqrt(3.0F) + 1e-4F);
    }
    // Randomness 0 swings back and forth along one line; ignoreZ keeps it flat.
    ShakeOptions flat;
    flat.randomness = 0.0F;
    flat.ignoreZ = true;
    // Without fading the swings keep their size, so the offsets stay long enough to compare their
    // directions.
    flat.fadeOut = false;
    const std::vector<Vector3> line = path(3, flat);
    const Vector3 axis = (line[1] - Vector3(1, 2, 3)).normalized();
    for (const Vector3& position : line) {
        const Vector3 offset = position - Vector3(1, 2, 3);
        // The cross product is zero for parallel vectors, whichever way they point, so swings to
        // both sides of the start pass.
        EXPECT_NEAR(Vector3::Cross(offset, axis).magnitude(), 0.0F, 1e-4F);
        EXPECT_FLOAT_EQ(position.z, 3.0F);
    }

    // A punch of the scale swings out and back and ends at the scale it began with; strength 0 changes nothing.
    node->SetLocalScale({1, 1, 1});
    Tweens::PunchScale(node, {0.2F, 0.2F, 0.2F}, 0.2F, 10, 1.0F);
    Frame(0.01);
    EXPECT_GT(node->localScale().x, 1.0F);
    // Together with the first frame this is the full 0.2 s. The scale must then be exactly 1, or
    // repeated punches would slowly change the node's size.
    Play(0.19, 0.01);
    EXPECT_EQ(node->localScale(), Vector3(1, 1, 1));
    Tweens::PunchScale(node, {0, 0, 0}, 0.2F);
    Frame(0.05);
    EXPECT_EQ(node->localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenMotionTest, APunchSwingsOutAsFarAsThePunchAndBackByItsElasticity) {
    const Vector3 punch(1, 0, 0);
    using Detail::PunchMotion;
    // With one swing the peak lies in the middle of the time, at 0.5.
    EXPECT_NEAR(PunchMotion::Offset(punch, 1, 1.0F, 0.5F).x, 1.0F, 1e-6F) << "one swing: out to the punch";
    // With two swings the second covers 0.5 to 1 and peaks at 0.75. It points backwards and has
    // half the strength, which elasticity then scales: 0.5 * 0.5 = 0.25 in the last case.
    EXPECT_NEAR(PunchMotion::Offset(punch, 2, 1.0F, 0.75F).x, -0.5F, 1e-6F) << "back half as far";
    EXPECT_NEAR(PunchMotion::Offset(punch, 2, 0.0F, 0.75F).x, 0.0F, 1e-6F) << "elasticity 0 never swings back";
    EXPECT_NEAR(PunchMotion::Offset(punch, 2, 0.5F, 0.75F).x, -0.25F, 1e-6F);
    // The offset is exactly zero at the start, at the end and past it, so a late frame cannot
    // leave the target displaced.
    for (float t : {0.0F, 1.0F, 2.0F}) {
        EXPECT_EQ(PunchMotion::Offset(punch, 10, 1.0F, t), Vector3::zero);
    }
}

TEST_F(TweenMotionTest, ColoursAndNamedPropertiesTweenThroughTheirOwners) {
    auto material = std::make_shared<Material>("Standard");
    material->SetColor("_Tint", Color(0, 0, 0, 1));
    Tweens::MaterialColor(material, "_Tint", Color(1, 0.5F, 0, 1), 1.0F).SetEase(Ease::Linear);
    auto faded = std::make_shared<Material>("Standard");
    Tweens::MaterialFade(faded, "_Color", 0.0F, 1.0F).SetEase(Ease::Linear);
    Dial* dial = object->AddComponent<Dial>();
    Tweens::Fade(dial, 0.0F, 1.0F).SetEase(Ease::Linear);
    Tweens::Property(dial, std::string(IPropertyTarget::kPitch), 0.7F, 1.0F).SetEase(Ease::Linear);
    // A second Dial is needed because ColorTo writes alpha too and would collide with the fade on
    // the first one.
    Dial* tinted = Make("Tinted")->AddComponent<Dial>();
    Tweens::ColorTo(tinted, Color(0, 0, 0, 0), 1.0F).SetEase(Ease::Linear);
    // Dial has no property of that name, and the error comes when the tween is made, not in a
    // later frame.
    EXPECT_THROW(Tweens::Property(dial, "volume", 0.0F, 1.0F), Runtime::ArgumentError);

    Frame(0.5);
    EXPECT_EQ(material->GetColor("_Tint"), Color(0.5F, 0.25F, 0, 1));
    EXPECT_EQ(faded->GetColor("_Color"), Color(1, 1, 1, 0.5F)) << "only the alpha";
    EXPECT_FLOAT_EQ(dial->color.a, 0.5F);
    // Half way from 1 to 0.7. The fade on the same component runs beside it, since each writes
    // another property.
    EXPECT_FLOAT_EQ(dial->pitch, 0.85F);
    EXPECT_EQ(tinted->color, Color(0.5F, 0.5F, 0.5F, 0.5F));
    EXPECT_TRUE(Tweens::IsTweening(dial)) << "the component is the target";
    EXPECT_TRUE(Tweens::IsTweening(material.get()));
}

TEST_F(TweenMotionTest, ValuesThroughAccessorsAndVirtualValues) {
    int count = 0;
    std::vector<int> shown;
    // The lambdas refer to locals, which is fine because the tweens run out inside this test.
    Tweens::To([&] { return count; }, [&](int value) { count = value; }, 1000, 1.0F)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { shown.push_back(count); });
    float speed = 1.0F;
    Tweens::To([&] { return speed; }, [&](float value) { speed = value; }, 0.3F, 1.0F).SetEase(Ease::Linear);
    std::vector<float> values;
    // There is no getter: both ends are given, and the setter receives each value. It is not
    // called when the tween is made, so four frames give four values and the 10 is not among them.
    Tweens::Virtual(10.0F, 20.0F, 1.0F, [&](float value) { values.push_back(value); }).SetEase(Ease::Linear);
    Vector3 shaken;
    Tweens::Shake([&] { return shaken; }, [&](const Vector3& value) { shaken = value; }, 1.0F, {1, 1, 1});
    // Steps of 0.25 are exact in binary, which lets the float values be compared for equality.
    Play(1.0, 0.25);
    // OnUpdate comes after the write of the same frame, so it already sees 250 in the first one,
    // and it runs in the final frame too.
    EXPECT_EQ(shown, (std::vector<int>{250, 500, 750, 1000}));
    EXPECT_FLOAT_EQ(speed, 0.3F);
    EXPECT_EQ(values, (std::vector<float>{12.5F, 15.0F, 17.5F, 20.0F}));
    EXPECT_EQ(shaken, Vector3::zero);
}

TEST_F(TweenMotionTest, MotionsThatNameNoEaseUseTheDefaultEaseInForceWhenTheyAreMade) {
    Tweens::SetDefaultEase(Ease::InQuad);
    EXPECT_EQ(Tweens::defaultEase(), Ease::InQuad);
    Tweens::MoveLocal(node, {1, 0, 0}, 1.0F);
    // Changing the default now must not reach the tween made above. At half time that one is at
    // 0.5 * 0.5 = 0.25 by InQuad, the later one at 0.5.
    Tweens::SetDefaultEase(Ease::Linear);
    Transform* other = Make("Other")->transform();
    Tweens::MoveLocal(other, {1, 0, 0}, 1.0F);
    Frame(0.5);
    EXPECT_FLOAT_EQ(node->localPosition().x, 0.25F);
    EXPECT_FLOAT_EQ(other->localPosition().x, 0.5F);

    // An ease from a curve maps the normalised time through the curve.
    Transform* curved = Make("Curved")->transform();
    // The curve rises only to 0.5, and its last value is not forced to 1, so the finished tween
    // rests half way to its end.
    Tweens::MoveLocal(curved, {1, 0, 0}, 1.0F).SetEase(AnimationCurve::Linear(0, 0, 1, 0.5F));
    Frame(1.0);
    EXPECT_FLOAT_EQ(curved->localPosition().x, 0.5F);
}

} // namespace
} // namespace Engine::Testing
