/*
 * Loads a material from a file and copies one in memory, then reads the parameters and keywords
 * back. A material holds named values of several kinds; color() and mainTexture() are shortcuts
 * for the "_Color" and "_MainTex" entries that the file sets.
 */
#include "AssetsFixture.h"
#include "TestMedia.h"

namespace Engine::Testing {
namespace {

class MaterialTest : public AssetsTest {};

TEST_F(MaterialTest, AMaterialFileSetsShaderParametersAndKeywords) {
    Write("Textures/Wood.png", Media::Png(1, 1, 0, {{90}}));
    Write("Materials/Wood.json", R"({"material": {
        "shader": "Unlit/Texture",
        "colors": {"_Color": "#336699", "_EmissionColor": [1, 0.5, 0]},
        "floats": {"_Glossiness": 0.25},
        "vectors": {"_Tiling": [2, 2, 0, 0]},
        "textures": {"_MainTex": {"asset": "Textures/Wood"}},
        "keywords": ["_EMISSION"]}})");
    const auto material = Resources::Load<Material>("Materials/Wood");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), "Unlit/Texture");
    // The six-digit text gives no alpha, so the colour must come out opaque, with 255 as the
    // fourth value.
    EXPECT_EQ(Color32(material->color()), Color32(0x33, 0x66, 0x99, 255));
    // A list of three numbers gets alpha 1 in the same way.
    EXPECT_EQ(material->GetColor("_EmissionColor"), Color(1, 0.5F, 0, 1));
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25F);
    EXPECT_EQ(material->GetVector("_Tiling"), Vector4(2, 2, 0, 0));
    EXPECT_EQ(material->mainTexture(), Resources::Load<Texture2D>("Textures/Wood"));
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(material->HasProperty("_Missing"));
    // Asking for an absent colour is not an error; it gives zeros, so HasProperty is needed to
    // tell it from a stored transparent black.
    EXPECT_EQ(material->GetColor("_Missing"), Color(0, 0, 0, 0));
}

TEST_F(MaterialTest, ACopyIsIndependentOfItsSource) {
    Material source("Standard", "Paint");
    EXPECT_EQ(source.color(), Color(1, 1, 1, 1)) << "a new material is white";
    source.SetFloat("_Metallic", 1.0F);
    source.EnableKeyword("_A");
    Material copy(source);
    // From here on only the copy changes, so white, 1.0 and "_A" read from the source show that
    // nothing is shared.
    copy.SetColor(Color(1, 0, 0, 1));
    copy.SetFloat("_Metallic", 0.5F);
    copy.DisableKeyword("_A");
    copy.EnableKeyword("_B");
    EXPECT_EQ(copy.name(), "Paint");
    EXPECT_NE(copy.GetInstanceID(), source.GetInstanceID());
    EXPECT_EQ(source.color(), Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(source.GetFloat("_Metallic"), 1.0F);
    EXPECT_EQ(source.shaderKeywords(), std::vector<std::string>{"_A"});
    EXPECT_EQ(copy.shaderKeywords(), std::vector<std::string>{"_B"});
}

} // namespace
} // namespace Engine::Testing
