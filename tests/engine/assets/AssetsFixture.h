#pragma once
// The assets tests' fixture: a running Loop (EngineTest), Resources pointed at a fresh temporary folder with an
// empty cache, the engine log captured, and test components and records for templates (registered in
// AssetsFixture.cpp, as components and data assets register in their .cpp files).

#include "engine/assets/Assets.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2Int.h"
#include "runtime/EnumInfo.h"
#include "runtime/Reflection.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Testing::AssetTypes {

enum class FireMode { Idle = 0, Auto = 1, Burst = 4 };
BRINDLE_ENUM(FireMode, "Tests", "FireMode", Idle, Auto, Burst);

struct Ammo {
    int count = 0;
    float weight = 1.0F;
    std::vector<std::string> labels;
    BRINDLE_FIELDS(Ammo, BRINDLE_FIELD(count), BRINDLE_FIELD(weight), BRINDLE_FIELD(labels))
};
BRINDLE_TYPE(Ammo, "Tests", "Ammo");

class ITarget {
public:
    virtual ~ITarget() = default;
    virtual int Points() const = 0;
};

// A behaviour with a field of every kind that content can set; it journals its lifecycle like Recorder.
class Gun : public Recorder {
public:
    BRINDLE_OBJECT(Gun)

    FireMode mode = FireMode::Idle;
    int shots = 0;
    std::uint8_t level = 0;
    float power = 0.0F;
    double precise = 0.0;
    bool armed = false;
    std::string title;
    Vector2 aim;
    Vector2Int cell;
    Vector3 offset;
    Vector4 extra;
    Quaternion turn;
    Color color;
    Color32 color32;
    Rect area;
    Bounds box;
    LayerMask mask;
    AnimationCurve recoil;
    Gradient glow;
    std::vector<int> sequence;
    std::array<float, 2> pair{};
    std::optional<int> limit;
    std::map<std::string, int> scores;
    std::map<FireMode, float> rates;
    Ammo ammo;
    std::vector<Ammo> spare;
    std::shared_ptr<Ammo> reserve;
    Ref<GameObject> target;
    Ref<Transform> muzzle;
    Ref<Gun> partner;
    Ref<ITarget> aimAt;
    std::vector<Ref<Transform>> slots;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<Template> shell;
    int cache = 0;

    int Hidden() const { return hidden; }
    void SetHidden(int value) { hidden = value; }

    // What the fields held when Awake ran, and a test's own step inside Awake.
    int shotsAtAwake = -1;
    int partnerShotsAtAwake = -1;
    static inline std::function<void(Gun&)> onAwake;

protected:
    void Awake() override {
        Recorder::Awake();
        shotsAtAwake = shots;
        partnerShotsAtAwake = partner ? partner->shots : -1;
        if (onAwake) {
            onAwake(*this);
        }
    }

private:
    int hidden = 0;
    BRINDLE_FIELDS(Gun, BRINDLE_FIELD(mode), BRINDLE_FIELD(shots), BRINDLE_FIELD(level), BRINDLE_FIELD(power),
                   BRINDLE_FIELD(precise), BRINDLE_FIELD(armed), BRINDLE_FIELD(title), BRINDLE_FIELD(aim),
                   BRINDLE_FIELD(cell), BRINDLE_FIELD(offset), BRINDLE_FIELD(extra), BRINDLE_FIELD(turn),
                   BRINDLE_FIELD(color), BRINDLE_FIELD(color32), BRINDLE_FIELD(area), BRINDLE_FIELD(box),
                   BRINDLE_FIELD(mask), BRINDLE_FIELD(recoil), BRINDLE_FIELD(glow), BRINDLE_FIELD(sequence),
                   BRINDLE_FIELD(pair), BRINDLE_FIELD(limit), BRINDLE_FIELD(scores), BRINDLE_FIELD(rates),
                   BRINDLE_FIELD(ammo), BRINDLE_FIELD(spare), BRINDLE_FIELD(reserve), BRINDLE_FIELD(target),
                   BRINDLE_FIELD(muzzle), BRINDLE_FIELD(partner), BRINDLE_FIELD(aimAt), BRINDLE_FIELD(slots),
                   BRINDLE_FIELD(material), BRINDLE_FIELD(texture), BRINDLE_FIELD(shell),
                   BRINDLE_FIELD(cache, NotSerialized), BRINDLE_FIELD(hidden, Private, SerializedPrivate))
};
BRINDLE_TYPE(Gun, "Tests", "Gun");

// A target the gun can aim at through an interface.
class Dummy : public Recorder, public ITarget {
public:
    BRINDLE_OBJECT(Dummy)
    int points = 0;
    int Points() const override { return points; }
    BRINDLE_FIELDS(Dummy, BRINDLE_FIELD(points))
};
BRINDLE_TYPE(Dummy, "Tests", "Dummy");

// A plain component (not a behaviour) without stored state.
class Marker : public Component {
public:
    BRINDLE_OBJECT(Marker)
    BRINDLE_FIELDS(Marker)
};
BRINDLE_TYPE(Marker, "Tests", "Marker");

// Registered nowhere: cloning an object that has one is refused.
class Stray : public Behaviour {
public:
    BRINDLE_OBJECT(Stray)
};
BRINDLE_TYPE(Stray, "Tests", "Stray");

// A data asset with a nested record, a curve, an asset reference, a list of paths and a scene reference (which
// content cannot set outside templates).
class Arsenal final : public ScriptableObject {
public:
    BRINDLE_OBJECT(Arsenal)
    std::string title = "default";
    std::vector<FireMode> modes;
    Ammo ammo;
    AnimationCurve falloff;
    std::shared_ptr<TextAsset> table;
    std::vector<std::string> prizes;
    Ref<GameObject> owner;
    BRINDLE_FIELDS(Arsenal, BRINDLE_FIELD(title), BRINDLE_FIELD(modes), BRINDLE_FIELD(ammo), BRINDLE_FIELD(falloff),
                   BRINDLE_FIELD(table), BRINDLE_FIELD(prizes), BRINDLE_FIELD(owner))
};
BRINDLE_TYPE(Arsenal, "Tests", "Arsenal");

} // namespace Engine::Testing::AssetTypes

namespace Engine::Testing {

class AssetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::Reset();
        Resources::SetRootDirectory(folder.Path());
    }
    void TearDown() override {
        Resources::Reset();
        AssetTypes::Gun::onAwake = nullptr;
        EngineTest::TearDown();
    }

    // Writes a file below the resources folder, making its folders.
    void Write(const std::string& relative, std::string_view content) const {
        const std::filesystem::path path = std::filesystem::path(folder.Path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        Write(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    std::vector<std::string> LoggedErrors() const {
        std::vector<std::string> lines = log->Messages(LogType::Exception);
        for (const std::string& line : log->Messages(LogType::Error)) {
            lines.push_back(line);
        }
        return lines;
    }

    TestSupport::TempDirectory folder;
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    ScopedLogSink logScope{log};
};

} // namespace Engine::Testing
