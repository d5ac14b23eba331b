// brindle_picture: pictures of models drawn by the engine's own renderer off-screen (engine/render/ModelPicture.h),
// and the contact sheet of every model.
//
//   brindle_picture --template PATH --out FILE.png [--size N]
//   brindle_picture --mesh GENERATOR [PARAMS-JSON] --out FILE.png [--size N]
//   brindle_picture --contact-sheet FILE.png [--size N] [--columns N]
//     --template PATH    a template by resource path ("Prefabs/Grindables/Bat"), instantiated and framed whole
//     --mesh GENERATOR   a registered mesh generator ("sphere"), with its parameters as a JSON object
//     --size N           pixels on each side of a picture, or of each cell of the sheet (default 256; 1 to 4096)
//     --contact-sheet    every mesh of the content (each JSON file under the content root with a "mesh" member,
//                        named by its resource path) and every registered mesh generator with its example
//                        parameters (named "generator NAME"), in a grid with the name under each picture; a
//                        model that cannot be made is left out with a line on standard error
//     --templates PREFIX with --contact-sheet: every template whose resource path starts with the prefix (given
//                        once or more, "Prefabs/Grindables/"), instantiated and framed whole, instead of the meshes
//     --columns N        pictures in a row of the sheet (default 4)
//     --assets DIR       the content root (default: the game's assets folder)
// Pictures are written whole or not at all, with a transparent background; the sheet is on a light grey.
// It opens a hidden window, so it needs a display (scripts/screens runs it under Xvfb).
// Exit codes: 0 written, 2 bad command line, 1 anything else (the message says what).

#include "engine/assets/Instantiate.h"
#include "engine/assets/MeshGenerators.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Loop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Object.h"
#include "engine/files/AtomicFile.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Window.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "runtime/Errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: brindle_picture (--template PATH | --mesh GENERATOR [PARAMS-JSON]) --out FILE.png [--size N]\n"
    "       brindle_picture --contact-sheet FILE.png [--templates PREFIX]... [--size N] [--columns N] [--assets DIR]";

struct Options {
    std::optional<std::string> templatePath;
    std::optional<std::string> generator;
    nlohmann::json parameters = nlohmann::json::object();
    std::optional<std::string> out;
    std::optional<std::string> sheet;
    std::optional<std::string> assets;
    std::vector<std::string> templatePrefixes;
    int size = 256;
    int columns = 4;
};

std::optional<int> Number(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

// The options, or a message for standard error.
std::variant<Options, std::string> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--template" && hasValue) {
            options.templatePath = argv[++i];
        } else if (argument == "--mesh" && hasValue) {
            options.generator = argv[++i];
            if (i + 1 < argc && argv[i + 1][0] == '{') {
                options.parameters = nlohmann::json::parse(argv[++i], nullptr, false);
                if (!options.parameters.is_object()) {
                    return std::string("--mesh: the parameters must be a JSON object");
                }
            }
        } else if ((argument == "--out" || argument == "--contact-sheet" || argument == "--assets") && hasValue) {
            (argument == "--out" ? options.out : argument == "--assets" ? options.assets : options.sheet) = argv[++i];
        } else if (argument == "--templates" && hasValue) {
            options.templatePrefixes.emplace_back(argv[++i]);
        } else if ((argument == "--size" || argument == "--columns") && hasValue) {
            const auto value = Number(argv[++i], 1, argument == "--size" ? 4096 : 64);
            if (!value) {
                return std::string(argument) + " needs a whole number" +
                       (argument == "--size" ? " from 1 to 4096" : " from 1 to 64");
            }
            (argument == "--size" ? options.size : options.columns) = *value;
        } else {
            return "unexpected argument '" + std::string(argument) + "'";
        }
    }
    const int picked = (options.templatePath ? 1 : 0) + (options.generator ? 1 : 0) + (options.sheet ? 1 : 0);
    if (picked != 1 || (options.sheet.has_value() == options.out.has_value())) {
        return std::string("give one of --template, --mesh (each with --out) or --contact-sheet");
    }
    if (!options.templatePrefixes.empty() && !options.sheet) {
        return std::string("--templates goes with --contact-sheet");
    }
    return options;
}

// The index of pixel (x, y) in rows of `width` pixels.
std::size_t At(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// One picture of the sheet, with its name.
struct Model {
    std::string name;
    std::vector<Engine::Color32> pixels;
};

std::vector<Engine::Color32> PictureOfTemplate(const std::string& path, const Engine::PictureSettings& settings) {
    Engine::GameObject* root = Engine::Instantiate(Engine::Resources::LoadOrThrow<Engine::Template>(path));
    try {
        auto pixels = Engine::ModelPicture::Render(*root, settings);
        Engine::Object::DestroyImmediate(root);
        return pixels;
    } catch (...) {
        Engine::Object::DestroyImmediate(root);
        throw;
    }
}

// The resource paths of the content's JSON files whose top level has `member`, in byte order; with prefixes, only
// the paths that start with one of them.
std::vector<std::string> ContentFiles(const std::string& member, const std::vector<std::string>& prefixes) {
    std::vector<std::string> paths;
    const std::filesystem::path root = Engine::Resources::rootDirectory();
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") {
            continue;
        }
        std::ifstream file(it->path());
        const nlohmann::json document = nlohmann::json::parse(file, nullptr, false, true);
        if (document.is_object() && document.contains(member)) {
            std::filesystem::path relative = std::filesystem::relative(it->path(), root);
            relative.replace_extension();
            std::string path = relative.generic_string();
            if (prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(),
                                                [&](const std::string& prefix) { return path.starts_with(prefix); })) {
                paths.push_back(std::move(path));
            }
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Draws the text centred on (centreX, baseline) of the picture (rows bottom first), in dark grey, through the
// engine's own text layout and glyph atlas.
void DrawLabel(std::vector<Engine::Color32>& sheet, int width, int height, const std::string& text, float centreX,
               float bottom, float maxWidth) {
    Engine::TextSettings settings;
    settings.text = text;
    settings.fontSize = 14;
    settings.alignment = Engine::TextAnchor::LowerCenter;
    settings.horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 8;
    settings.resizeTextMaxSize = 14;
    const std::shared_ptr<Engine::Font> font = settings.FontOrDefault();
    const Engine::TextLayout layout = Engine::TextGenerator::Generate(settings, Engine::Vector2(maxWidth, 20.0F));
    font->Flush();
    const auto& atlas = font->atlas()->GetPixels32();
    const int side = Engine::Font::kAtlasSize;
    for (const Engine::GlyphQuad& quad : layout.quads) {
        const int x0 = static_cast<int>(std::floor(quad.rect.x));
        const int y0 = static_cast<int>(std::floor(quad.rect.y));
        const int w = static_cast<int>(std::lround(quad.rect.width));
        const int h = static_cast<int>(std::lround(quad.rect.height));
        for (int dy = 0; dy < h; ++dy) {
            for (int dx = 0; dx < w; ++dx) {
                const int px = static_cast<int>(centreX - maxWidth / 2.0F) + x0 + dx;
                const int py = static_cast<int>(bottom) + y0 + dy;
                if (px < 0 || py < 0 || px >= width || py >= height) {
                    continue;
                }
                const float u = quad.uv.x + (static_cast<float>(dx) + 0.5F) / static_cast<float>(w) * quad.uv.width;
                const float v = quad.uv.y + (static_cast<float>(dy) + 0.5F) / static_cast<float>(h) * quad.uv.height;
                const int ax = std::clamp(static_cast<int>(u * side), 0, side - 1);
                const int ay = std::clamp(static_cast<int>(v * side), 0, side - 1);
                const unsigned coverage = atlas[At(ax, ay, side)].a;
                Engine::Color32& pixel = sheet[At(px, py, width)];
                const auto mix = [coverage](unsigned char under, unsigned char ink) {
                    return static_cast<unsigned char>((under * (255 - coverage) + ink * coverage) / 255);
                };
                pixel.r = mix(pixel.r, 40);
                pixel.g = mix(pixel.g, 40);
                pixel.b = mix(pixel.b, 40);
            }
        }
    }
}

int ContactSheet(const Options& options, const Engine::PictureSettings& settings) {
    std::vector<Model> models;
    const auto add = [&models](std::string name, auto make) {
        try {
            std::vector<Engine::Color32> pixels = make();
            models.push_back(Model{std::move(name), std::move(pixels)});
        } catch (const std::exception& error) {
            std::cerr << "brindle_picture: " << name << " left out: " << Runtime::DescribeError(error) << "\n";
        }
    };
    if (!options.templatePrefixes.empty()) {
        for (const std::string& path : ContentFiles("template", options.templatePrefixes)) {
            add(path.substr(path.find_last_of('/') + 1), [&] { return PictureOfTemplate(path, settings); });
        }
    }
    for (const std::string& path :
         options.templatePrefixes.empty() ? ContentFiles("mesh", {}) : std::vector<std::string>{}) {
        add(path, [&] {
            return Engine::ModelPicture::Render(Engine::Resources::LoadOrThrow<Engine::Mesh>(path), nullptr, settings);
        });
    }
    for (const std::string& generator :
         options.templatePrefixes.empty() ? Engine::MeshGenerators::Names() : std::vector<std::string>{}) {
        add("generator " + generator, [&] {
            return Engine::ModelPicture::Render(
                Engine::MeshGenerators::Generate(generator, Engine::MeshGenerators::Example(generator)), nullptr,
                settings);
        });
    }
    if (models.empty()) {
        std::cerr << "brindle_picture: there is no model to show\n";
        return 1;
    }
    constexpr int kLabel = 24;
    const int cell = settings.size;
    const int columns = std::min<int>(options.columns, static_cast<int>(models.size()));
    const int rows = (static_cast<int>(models.size()) + columns - 1) / columns;
    const int width = columns * cell;
    const int height = rows * (cell + kLabel);
    std::vector<Engine::Color32> sheet(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                       Engine::Color32(232, 232, 232, 255));
    for (std::size_t i = 0; i < models.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        // Rows are bottom first: the first model goes in the top-left cell.
        const int row = rows - 1 - static_cast<int>(i) / columns;
        const int left = column * cell;
        const int bottom = row * (cell + kLabel);
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                const Engine::Color32 source = models[i].pixels[At(x, y, cell)];
                Engine::Color32& target = sheet[At(left + x, bottom + kLabel + y, width)];
                const unsigned a = source.a;
                target.r = static_cast<unsigned char>((source.r * a + target.r * (255 - a)) / 255);
                target.g = static_cast<unsigned char>((source.g * a + target.g * (255 - a)) / 255);
                target.b = static_cast<unsigned char>((source.b * a + target.b * (255 - a)) / 255);
            }
        }
        DrawLabel(sheet, width, height, models[i].name, static_cast<float>(left) + cell / 2.0F,
                  static_cast<float>(bottom) + 6.0F, static_cast<float>(cell) - 4.0F);
    }
    const std::vector<unsigned char> png = Engine::ScreenCapture::EncodePng(sheet, width, height);
    Engine::AtomicFile::Write(*options.sheet, std::span<const std::uint8_t>(png.data(), png.size()));
    std::cout << "brindle_picture: " << models.size() << " models in " << *options.sheet << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = Parse(argc, argv);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "brindle_picture: " << *error << "\n" << kUsage << "\n";
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    try {
        if (options.assets) {
            Engine::Resources::SetRootDirectory(*options.assets + "/Resources");
        }
        Engine::Loop loop(std::make_shared<Engine::ManualClock>());
        Engine::WindowSettings window;
        window.width = 64;
        window.height = 64;
        window.hidden = true;
        window.vsync = false;
        window.resizable = false;
        std::string error;
        if (!Engine::Window::Open(window, error)) {
            throw Runtime::InvalidOperationError("The pictures need a window: " + error);
        }
        Engine::LoadHooks::Shared().RunOnce();
        Engine::PictureSettings settings;
        settings.size = options.size;
        int result = 0;
        if (options.sheet) {
            result = ContactSheet(options, settings);
        } else {
            const std::vector<Engine::Color32> pixels =
                options.templatePath
                    ? PictureOfTemplate(*options.templatePath, settings)
                    : Engine::ModelPicture::Render(
                          Engine::MeshGenerators::Generate(*options.generator, options.parameters), nullptr, settings);
            Engine::ModelPicture::WritePng(*options.out, pixels, settings.size);
        }
        Engine::Window::Close();
        return result;
    } catch (const std::exception& error) {
        std::cerr << "brindle_picture: " << Runtime::DescribeError(error) << "\n";
        return 1;
    }
}
