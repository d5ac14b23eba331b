/*
 * Pins down how Resources turns a path without an extension into an object, from files in the
 * fixture's folder or from its in-memory layer. Loads within a test share one cache, so the order
 * of loads, unloads and resets is part of what is being tested, and identity is compared by
 * pointer. Failure has two forms: Load gives null and logs malformed content, while LoadOrThrow
 * throws a typed error. The later tests feed hostile or oversized content and compare the exact
 * messages, including the file and the place inside the document.
 */
#include "AssetsFixture.h"
#include "TestMedia.h"
#include "engine/assets/detail/JsonDocument.h"

#include <memory>

namespace Engine::Testing {
namespace {

using AssetTypes::Arsenal;
using AssetTypes::Gun;

// Several paths are written with this same text, so assets are told apart by pointer and not by
// content.
constexpr const char* kArsenal = R"({"dataAsset": "Tests.Arsenal", "fields": {"title": "A"}})";

class ResourcesTest : public AssetsTest {};

TEST_F(ResourcesTest, ALoadGivesTheSameObjectUntilItIsUnloaded) {
    Write("Data/Arsenal.json", kArsenal);
    const auto first = Resources::Load<Arsenal>("Data/Arsenal");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::Load<Arsenal>("Data/Arsenal"), first);
    // Asking by a base type must find the object already cached for the path, not make a second
    // one for the new type.
    EXPECT_EQ(Resources::Load<Object>("Data/Arsenal"), first);
    EXPECT_EQ(Resources::Load<ScriptableObject>("/Data/Arsenal/"), first) << "surrounding slashes do not matter";

    // The local pointer still owns the object after this call. That also keeps its address in use,
    // so the reloaded object cannot land there and the inequality below is reliable.
    Resources::UnloadAsset(first.get());
    const auto reloaded = Resources::Load<Arsenal>("Data/Arsenal");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, first) << "after an unload the file is read again";
    EXPECT_EQ(first->title, "A") << "the holder of the unloaded asset keeps it";
    EXPECT_EQ(Resources::Load<Arsenal>("Data/Arsenal"), reloaded);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsWhatOnlyTheCacheHolds) {
    Write("Data/Kept.json", kArsenal);
    Write("Data/Dropped.json", kArsenal);
    Write("Textures/Wood.png", Media::Png(1, 1, 0, {{1}}));
    // Loading this material loads the texture it names, which puts an asset in the cache that no
    // statement here asks for directly.
    Write("Materials/Wood.json", R"({"material": {"textures": {"_MainTex": {"asset": "Textures/Wood"}}}})");
    const auto kept = Resources::Load<Arsenal>("Data/Kept");
    // Watched, not held: a freed object's address may be reused by the next one, so only the weak handle tells
    // that the cache let it go.
    const std::weak_ptr<Arsenal> dropped = Resources::Load<Arsenal>("Data/Dropped");
    // The returned pointer dies with this statement, leaving the material to the cache alone.
    ASSERT_NE(Resources::Load<Material>("Materials/Wood"), nullptr);
    const auto sprite = Resources::Load<Sprite>("Textures/Wood");

    // The material and the dropped data asset go; the texture is still held through the sprite, which the test
    // holds.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
    EXPECT_EQ(Resources::Load<Arsenal>("Data/Kept"), kept);
    EXPECT_TRUE(dropped.expired()) << "nothing kept the dropped asset";
    const auto again = Resources::Load<Arsenal>("Data/Dropped");
    ASSERT_NE(again, nullptr) << "the file is read again";
    EXPECT_EQ(Resources::Load<Arsenal>("Data/Dropped"), again);
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Wood"), sprite->texture());
}

TEST_F(ResourcesTest, MissingPathsAndOtherTypesGiveNoneWithoutAnError) {
    Write("Data/Arsenal.json", kArsenal);
    struct Case {
        const char* title;
        // The common return type hides which type each lambda asks for, so wrong types and bad
        // paths run through one loop.
        std::function<std::shared_ptr<Object>()> load;
    };
    // Paths are matched as written. "Data/../Data/Arsenal" would reach a real file if it were
    // resolved, and "data/arsenal" would be found on a file system that ignores case; both must
    // still give none.
    const std::vector<Case> cases = {
        {"a data asset asked for as a texture", [] { return Resources::Load<Texture2D>("Data/Arsenal"); }},
        {"a data asset asked for as a template", [] { return Resources::Load<Template>("Data/Arsenal"); }},
        {"a path nothing is at", [] { return Resources::Load<Object>("Data/Nothing"); }},
        {"a path with its extension", [] { return Resources::Load<Object>("Data/Arsenal.json"); }},
        {"a path out of the folder", [] { return Resources::Load<Object>("Data/../Data/Arsenal"); }},
        {"a path with an empty part", [] { return Resources::Load<Object>("Data//Arsenal"); }},
        {"a path in another case", [] { return Resources::Load<Object>("data/arsenal"); }},
        {"an empty path", [] { return Resources::Load<Object>(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.load(), nullptr);
    }
    // A missing path or another type is an ordinary answer for Load, so nothing may be logged;
    // malformed content is treated differently in the next test.
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
    EXPECT_TRUE(Resources::Exists("Data/Arsenal"));
    EXPECT_FALSE(Resources::Exists("Data/Arsenal.json"));
    EXPECT_FALSE(Resources::Exists("Data/Nothing"));
    EXPECT_FALSE(Resources::Exists("../Data/Arsenal"));
}

TEST_F(ResourcesTest, MalformedContentIsLoggedByLoadAndThrownByLoadOrThrow) {
    // "Auto" at index 0 is accepted and "Sometimes" at index 1 is not, which is why the message
    // points at fields.modes[1].
    Write("Data/Broken.json", R"({"dataAsset": "Tests.Arsenal", "fields": {"modes": ["Auto", "Sometimes"]}})");
    EXPECT_EQ(Resources::Load<Arsenal>("Data/Broken"), nullptr);
    const auto errors = LoggedErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0],
              "FormatError: Data/Broken.json: fields.modes[1]: 'Sometimes' is not a value of Tests.FireMode");
    // The second attempt has to fail as well: a failed load may not leave a half-read asset in the
    // cache.
    EXPECT_THROW(Resources::LoadOrThrow<Arsenal>("Data/Broken"), Runtime::FormatError);

    Write("Data/Arsenal.json", kArsenal);
    // Where Load gives null for both, LoadOrThrow separates a resource of another type from a path
    // with nothing at it.
    try {
        Resources::LoadOrThrow<Texture2D>("Data/Arsenal");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "The resource 'Data/Arsenal' is not a Engine.Texture2D.");
    }
    try {
        Resources::LoadOrThrow<Object>("Data/Nothing");
        ADD_FAILURE() << "no error";
    } catch (const Runtime::FileNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No resource at 'Data/Nothing'.");
    }
}

TEST_F(ResourcesTest, ExtensionsAreTriedInOrderAndFilteredByType) {
    // Three files share one path. Asked for any Object, the loader takes .json, which becomes text
    // because it holds no known kind of content; asked for a Texture2D, it passes over .json and
    // reaches .png. For text, both .json and .txt would do, and .json wins again, giving the
    // object already loaded.
    Write("Icons/Star.json", R"({"note": "plain JSON is text"})");
    Write("Icons/Star.png", Media::Png(1, 1, 0, {{200}}));
    Write("Icons/Star.txt", "star");
    const auto any = Resources::Load<Object>("Icons/Star");
    ASSERT_NE(std::dynamic_pointer_cast<TextAsset>(any), nullptr) << ".json comes first";
    EXPECT_EQ(std::dynamic_pointer_cast<TextAsset>(any)->text(), R"({"note": "plain JSON is text"})");
    ASSERT_NE(Resources::Load<Texture2D>("Icons/Star"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Icons/Star"), any);

    Write("Prefabs/Box.json", R"({"template": {"name": "Box"}})");
    const auto text = Resources::Load<TextAsset>("Prefabs/Box");
    ASSERT_NE(text, nullptr) << "every JSON file can be read as text";
    EXPECT_EQ(text->text(), R"({"template": {"name": "Box"}})");
    // One file now gives two assets, a text and a template. The text loaded first must not stand
    // in the way of the template.
    EXPECT_NE(Resources::Load<Template>("Prefabs/Box"), nullptr);
}

TEST_F(ResourcesTest, TextAssetsKeepBytesAndDropTheByteOrderMarkFromText) {
    // The literal is split because a hex escape swallows every hex digit after it: joined up, the
    // "a" would become part of \xBF.
    Write("Texts/Table.csv", "\xEF\xBB\xBF"
                             "a,b\n1,2\n");
    const auto table = Resources::Load<TextAsset>("Texts/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "a,b\n1,2\n");
    // Three bytes of mark and eight of text: bytes() keeps what text() leaves out.
    EXPECT_EQ(table->bytes().size(), 11U);
}

TEST_F(ResourcesTest, TheInMemoryLayerServesFilesAndObjects) {
    Write("Data/Arsenal.json", R"({"dataAsset": "Tests.Arsenal", "fields": {"title": "on disk"}})");
    // The same path exists on disk with another title, so the title tells which layer answered.
    // The type is also found here without its "Tests." prefix.
    Resources::AddFile("Data/Arsenal.json", R"({"dataAsset": "Arsenal", "fields": {"title": "in memory"}})");
    ASSERT_NE(Resources::Load<Arsenal>("Data/Arsenal"), nullptr);
    EXPECT_EQ(Resources::Load<Arsenal>("Data/Arsenal")->title, "in memory");

    auto material = std::make_shared<Material>("Unlit");
    Resources::AddAsset("Custom/Paint", material);
    EXPECT_EQ(Resources::Load<Material>("Custom/Paint"), material);
    EXPECT_EQ(Resources::Load<Texture2D>("Custom/Paint"), nullptr);
    // The added material is not counted, and UnloadAsset below does not remove it either: an
    // object put in with AddAsset stays available at its path.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1) << "only the data asset read from the file";
    Resources::UnloadAsset(material.get());
    EXPECT_EQ(Resources::Load<Material>("Custom/Paint"), material);
}

TEST_F(ResourcesTest, LoadAllGivesTheFolderAndItsSubfoldersInPathOrder) {
    Write("Texts/b.txt", "b");
    Write("Texts/a.csv", "a");
    Write("Texts/Deep/c.bytes", "c");
    Write("Texts/ignored.xyz", "x");
    Write("Other/d.txt", "d");
    Resources::AddFile("Texts/m.txt", "m");
    std::vector<std::string> texts;
    for (const auto& asset : Resources::LoadAll<TextAsset>("Texts")) {
        texts.emplace_back(asset->text());
    }
    // Order goes by the bytes of the whole path, so the capital in "Texts/Deep" sorts before
    // "Texts/a.csv". The in-memory file takes its place among those on disk, and the unknown
    // extension .xyz is left out.
    EXPECT_EQ(texts, (std::vector<std::string>{"c", "a", "b", "m"}));
    EXPECT_TRUE(Resources::LoadAll<Texture2D>("Texts").empty());
    // An empty path means the whole content folder: the four texts above and "Other/d.txt".
    EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 5U);
}

TEST_F(ResourcesTest, AnAsynchronousLoadCompletesInALaterFrame) {
    Write("Texts/a.txt", "a");
    const auto request = Resources::LoadAsync<TextAsset>("Texts/a");
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    Frame();
    EXPECT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1.0F);
    // The asynchronous result is the cached object, so a plain load afterwards gives the same
    // pointer.
    EXPECT_EQ(request->GetAsset<TextAsset>(), Resources::Load<TextAsset>("Texts/a"));

    // Started during a frame's Update, the request waits for the next frame.
    std::shared_ptr<ResourceRequest> started;
    GameObject* host = Make("Host");
    AddRecorder(host, "Host")->actions["Update"] = [&started](Recorder& self) {
        // Update runs again in the second frame. Without this check it would replace the finished
        // request with a new one, and the test would look at the wrong one.
        if (!started) {
            started = Resources::LoadAsync<Object>("Texts/Missing");
        }
        (void)self;
    };
    Frame();
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(started->isDone());
    Frame();
    EXPECT_TRUE(started->isDone());
    // A missing path still completes the request, with no asset; waiting code must check for null.
    EXPECT_EQ(started->asset(), nullptr);

    // Requests finish in frames, so without a loop one could never complete, and starting it is
    // refused.
    loop.reset();
    EXPECT_THROW(Resources::LoadAsync<Object>("Texts/a"), Runtime::InvalidOperationError);
}

TEST_F(ResourcesTest, ContentThatRefersBackToItselfIsAnErrorNotARecursion) {
    Write("Prefabs/A.json",
          R"({"template": {"components": [{"type": "Gun", "fields": {"shell": {"asset": "Prefabs/B"}}}]}})");
    Write("Prefabs/B.json",
          R"({"template": {"components": [{"type": "Gun", "fields": {"shell": {"asset": "Prefabs/A"}}}]}})");
    EXPECT_EQ(Resources::Load<Template>("Prefabs/A"), nullptr);
    const auto errors = LoggedErrors();
    // Loading A starts B, which asks for A while A is still being read. The failure passes through
    // both files but is logged once.
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("refers back to itself (Prefabs/A.json -> Prefabs/B.json -> Prefabs/A.json)"),
              std::string::npos)
        << errors[0];

    // The same kind of reference without a way back must load, and the field must hold the very
    // template that a load by path gives.
    Write("Prefabs/C.json",
          R"({"template": {"components": [{"type": "Gun", "fields": {"shell": {"asset": "Prefabs/D"}}}]}})");
    Write("Prefabs/D.json", R"({"template": {"name": "Shell"}})");
    const auto c = Resources::Load<Template>("Prefabs/C");
    ASSERT_NE(c, nullptr);
    GameObject* clone = Instantiate(c);
    EXPECT_EQ(clone->GetComponent<Gun>()->shell, Resources::Load<Template>("Prefabs/D"));
}

// The size is asked of the file system before anything is read: sparse files stand for large ones, so that the
// refusal of a file of several gigabytes shows that nothing of it was read.
TEST_F(ResourcesTest, FilesAboveTheSizeLimitAreRefusedBeforeTheyAreRead) {
    // The messages below spell out 33554432, which is 32 times 2 to the power of 20, so a changed
    // limit stops the test here rather than in a text comparison.
    ASSERT_EQ(Resources::kMaxFileBytes, 32U << 20U);
    struct Case {
        const char* file;
        std::uintmax_t size;
        const char* expected;
    };
    // The limit is inclusive: a file of exactly 33554432 bytes loads, one byte more is refused.
    // The third size is computed in 64 bits, because 8 shifted by 30 does not fit in an int.
    const std::vector<Case> cases = {
        {"Data/Full.bytes", Resources::kMaxFileBytes, nullptr},
        {"Data/Over.bytes", Resources::kMaxFileBytes + 1,
         "Data/Over.bytes: the file is 33554433 bytes, more than the 33554432 bytes (32 MiB) a content file may "
         "have"},
        {"Data/Huge.json", std::uintmax_t{8} << 30U,
         "Data/Huge.json: the file is 8589934592 bytes, more than the 33554432 bytes (32 MiB) a content file may "
         "have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, "");
        // Growing an empty file this way fills it with zero bytes without writing them from the
        // test.
        std::filesystem::resize_file(std::filesystem::path(folder.Path()) / c.file, c.size);
        // Resources takes paths without extensions: "Data/Full.bytes" is loaded as "Data/Full".
        const std::string path = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
        if (c.expected == nullptr) {
            const auto text = Resources::LoadOrThrow<TextAsset>(path);
            EXPECT_EQ(text->bytes().size(), c.size);
            continue;
        }
        try {
            Resources::LoadOrThrow<Object>(path);
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
    }
    Resources::AddFile("Data/Memory.txt", std::string(Resources::kMaxFileBytes + 1, 'x'));
    EXPECT_THROW(Resources::LoadOrThrow<TextAsset>("Data/Memory"), Runtime::FormatError)
        << "the in-memory layer keeps the same limit";
}

// Nesting is counted by the parser as it reads, so no comment or string can hide it from the count, and nothing
// that walks the document afterwards (copies of template fields and mesh parameters, the readers) recurses
// deeper than the limit.
TEST_F(ResourcesTest, ContentNestedDeeperThanTheLimitIsRefusedWhateverTheTextAroundIt) {
    // nest(2) is "[[]]". The result is valid JSON at any depth, so a refusal can only come from
    // the depth.
    const auto nest = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        const char* title;
        std::string json;
        bool refused;
    };
    // A scan of the raw text that took the quote in a comment for the start of a string would skip
    // all the brackets after it; the first two cases catch that. The third is the reverse: a
    // thousand brackets that are mere characters must not count. The last two sit on either side
    // of the limit, 256 and 257.
    const std::vector<Case> cases = {
        {"template fields behind a block comment holding a quote",
         R"({"template": /*"*/ {"components": [{"type": "Gun", "fields": {"sequence": )" + nest(100000) + "}}]}}",
         true},
        {"mesh parameters behind a line comment holding a quote",
         "{\"mesh\": {\"generator\": \"box\", // \"\n \"parameters\": {\"size\": " + nest(100000) + "}}}", true},
        {"brackets inside a string", R"({"text": ")" + std::string(1000, '[') + R"("})", false},
        {"the deepest document allowed", nest(256), false},
        {"one level deeper", nest(257), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Every case reuses one path, so what the previous one left behind has to go before the
        // new text is added.
        Resources::Reset();
        Resources::AddFile("Data/Deep.json", c.json);
        try {
            EXPECT_NE(Resources::LoadOrThrow<Object>("Data/Deep"), nullptr);
            // Reached only when the load succeeded; a refusal jumps to the handler, which checks
            // the opposite.
            EXPECT_FALSE(c.refused) << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_TRUE(c.refused) << error.what();
            EXPECT_STREQ(error.what(), "Data/Deep.json: not valid content: nested deeper than 256 levels");
        }
    }
}

// The values a content file makes are bounded in proportion to its size, counted as the parser reads, so a file
// of empty children is refused before its objects cost memory; fair content of the same shape is read.
TEST_F(ResourcesTest, ContentWithMoreValuesThanItsSizeAllowsIsRefusedWhileRead) {
    // children(2, 0) gives a template whose children are [{},{}]. Each child adds two braces, the
    // padding and, after the first, a comma.
    const auto children = [](std::size_t count, std::size_t padding) {
        std::string json = R"({"template": {"name": "Many", "children": [)";
        for (std::size_t i = 0; i < count; ++i) {
            json += (i == 0 ? "{" : ",{") + std::string(padding, ' ') + "}";
        }
        return json + "]}}";
    };
    const std::size_t count = 20000; // each child is one value; a few more make the rest
    // The eight values held back leave room for those around the children: the root, the template
    // object, its name and the array.
    const std::size_t small = Engine::Detail::kMinValueBudget - 8;
    struct Case {
        const char* title;
        std::string json;
        std::size_t children; // 0: refused
    };
    // Packed tight, a child has three bytes of text or fewer, too little to pay for a value. With
    // kBytesPerValue spaces inside, each child brings more text than one value costs, so the same
    // count passes. The last case is just as tight but stays below the minimum budget that even a
    // small file gets.
    const std::vector<Case> cases = {
        {"empty children packed tight", children(count, 0), 0},
        {"a value for every 16 bytes of text", children(count, Engine::Detail::kBytesPerValue), count},
        {"a small file within the floor", children(small, 0), small},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        try {
            // Calling the parser directly keeps template building out of the test: the refusal has
            // to come from parsing alone.
            const Engine::Detail::ParsedJson parsed = Engine::Detail::ParseJson(c.json, "Prefabs/Many.json");
            ASSERT_NE(c.children, 0U) << "no error";
            EXPECT_EQ(parsed.root.at("template").at("children").size(), c.children);
        } catch (const Runtime::FormatError& error) {
            EXPECT_EQ(c.children, 0U) << error.what();
            // The expected number is worked out from the size of the text, so the message stays
            // right if the budget constants change.
            EXPECT_EQ(std::string(error.what()), "Prefabs/Many.json: not valid content: more values than the " +
                                                     std::to_string(Engine::Detail::ValueBudget(c.json.size())) +
                                                     " that a file of its size may make");
        }
    }
}

// A member given twice is an error in content documents, as an unknown member is; any other JSON document is text
// for code with rules of its own, and keeps its text.
TEST_F(ResourcesTest, OnlyContentDocumentsRefuseAMemberGivenTwice) {
    // This document has none of the top-level members that mark content, so it is kept as text,
    // both notes included.
    Write("Data/Notes.json", R"({"note": "a", "note": "b"})");
    const auto notes = Resources::LoadOrThrow<TextAsset>("Data/Notes");
    EXPECT_EQ(notes->text(), R"({"note": "a", "note": "b"})");

    struct Case {
        const char* json;
        const char* expected;
    };
    // The reported path leads to the repeated member. In the last document "name" occurs in two
    // different children without harm; only the second child, index 1, has it twice.
    const std::vector<Case> cases = {
        {R"({"material": {"floats": {"_Glossiness": 0.5}, "floats": {}}})",
         "Data/X.json: material.floats: the member 'floats' is given twice in one object"},
        {R"({"mesh": {"generator": "box", "parameters": {"size": [1, 1, 1], "size": [2, 2, 2]}}})",
         "Data/X.json: mesh.parameters.size: the member 'size' is given twice in one object"},
        {R"({"template": {"children": [{"name": "A"}, {"name": "B", "name": "C"}]}})",
         "Data/X.json: template.children[1].name: the member 'name' is given twice in one object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Resources::Reset();
        Resources::AddFile("Data/X.json", c.json);
        try {
            Resources::LoadOrThrow<Object>("Data/X");
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_STREQ(error.what(), c.expected);
        }
    }
}

// The parser stops at a NUL byte; content with one outside a string is refused, not read up to it, whatever
// follows.
TEST_F(ResourcesTest, ContentWithANulByteIsRefused) {
    // The empty tail covers a NUL as the very last byte, where a parser that stops there would
    // have seen a complete document.
    for (const char* tail : {"junk", ""}) {
        SCOPED_TRACE(tail);
        Resources::Reset();
        // The length is given because a string built from the bare literal would end at the NUL.
        // The document takes 16 characters and the NUL is the 17th, which is the column in the
        // message.
        Resources::AddFile("Data/X.json", std::string("{\"template\": {}}\0", 17) + tail);
        try {
            Resources::LoadOrThrow<Object>("Data/X");
            ADD_FAILURE() << "no error";
        } catch (const Runtime::FormatError& error) {
            EXPECT_STREQ(error.what(),
                         "Data/X.json: not valid JSON: parse error at line 1, column 17: a NUL byte outside a string");
        }
    }
}

} // namespace
} // namespace Engine::Testing
