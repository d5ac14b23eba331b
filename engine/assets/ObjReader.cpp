/*
 * Turns the text of a Wavefront OBJ file into one Mesh in a single forward pass. Read cuts the
 * text into lines, Split cuts a line into tokens, and a LineReader made for that line converts
 * them and throws errors that name the file and line. Positions, texture coordinates and normals
 * collect in lists of their own; a face may refer only to entries already read, and each distinct
 * combination it uses becomes one mesh vertex. Keywords the loop does not handle are skipped.
 */
#include "engine/assets/ObjReader.h"

#include "runtime/Errors.h"

#include <charconv>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace Engine {
namespace {

class LineReader {
public:
    LineReader(const std::string& file, std::size_t line) : file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw Runtime::FormatError(file_ + ": line " + std::to_string(line_) + ": " + message);
    }

    float Number(std::string_view token) const {
        float value = 0.0F;
        const char* end = token.data() + token.size();
        const auto [stop, error] = std::from_chars(token.data(), end, value);
        // The whole token must be consumed, so "1.5x" fails. from_chars accepts "inf" and "nan",
        // hence the separate finite check.
        if (error != std::errc() || stop != end || !std::isfinite(value)) {
            Fail("'" + std::string(token) + "' is not a number");
        }
        return value;
    }

    // A 1-based or negative index into a list of `count` entries, as a 0-based index.
    std::size_t Index(std::string_view token, std::size_t count, const char* what) const {
        long long value = 0;
        const char* end = token.data() + token.size();
        const auto [stop, error] = std::from_chars(token.data(), end, value);
        if (error != std::errc() || stop != end || value == 0) {
            Fail("'" + std::string(token) + "' is not a " + what + " index");
        }
        // With 8 entries, 3 gives 2 and -1 gives 7, the latest one; -9 gives -1 and is refused
        // below. Negative indices count back from what is defined at this line, so they must be
        // resolved now, not after the whole file is read.
        const long long resolved = value > 0 ? value - 1 : static_cast<long long>(count) + value;
        if (resolved < 0 || resolved >= static_cast<long long>(count)) {
            Fail("the " + std::string(what) + " index " + std::string(token) + " names nothing (" +
                 std::to_string(count) + " defined so far)");
        }
        return static_cast<std::size_t>(resolved);
    }

private:
    // A reference, so the file name must outlive the reader.
    const std::string& file_;
    std::size_t line_;
};

// The tokens are views into the caller's text, not copies. Counting '\r' as a blank lets files
// with Windows line ends read the same; a blank line gives no tokens.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
            ++at;
        }
        if (at > start) {
            tokens.push_back(line.substr(start, at - start));
        }
    }
    return tokens;
}

// A corner of a face: indices into the file's positions, texture coordinates and normals (npos: none).
using Corner = std::tuple<std::size_t, std::size_t, std::size_t>;
// Cannot clash with a real index, since Index returns only values below the list's size.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

} // namespace

std::shared_ptr<Mesh> ObjReader::Read(std::string_view text, const std::string& name, const std::string& file) {
    std::vector<Vector3> positions;
    std::vector<Vector2> coordinates;
    std::vector<Vector3> fileNormals;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<std::vector<int>> subMeshes(1);
    // Shared by all sub-meshes, so a corner met again under another material reuses its vertex.
    std::map<Corner, int> corners;
    bool anyCoordinates = false;
    bool everyCornerHasNormal = true;

    std::size_t lineNumber = 0;
    std::size_t at = 0;
    // A last line without '\n' ends at text.size(), and at then moves one past it, which stops the
    // loop. Empty text still passes once, as one blank line.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const LineReader reader(file, lineNumber);
        const std::vector<std::string_view> tokens = Split(line);
        if (tokens.empty() || tokens[0].front() == '#') {
            continue;
        }
        const std::string_view keyword = tokens[0];
        if (keyword == "v" || keyword == "vn") {
            if (tokens.size() < 4) {
                reader.Fail("'" + std::string(keyword) + "' needs three numbers");
            }
            // Right-handed to left-handed: x changes sign.
            const Vector3 value(-reader.Number(tokens[1]), reader.Number(tokens[2]), reader.Number(tokens[3]));
            (keyword == "v" ? positions : fileNormals).push_back(value);
        } else if (keyword == "vt") {
            if (tokens.size() < 3) {
                reader.Fail("'vt' needs two numbers");
            }
            coordinates.emplace_back(reader.Number(tokens[1]), reader.Number(tokens[2]));
        } else if (keyword == "usemtl") {
            // The material's name is not read; the keyword only starts a new sub-mesh. Several in
            // a row, or one before the first face, add no empty sub-mesh.
            if (!subMeshes.back().empty()) {
                subMeshes.emplace_back();
            }
        } else if (keyword == "f") {
            if (tokens.size() < 4) {
                reader.Fail("a face needs at least three corners");
            }
            std::vector<int> face;
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                const std::string_view token = tokens[i];
                const std::size_t slash1 = token.find('/');
                // "5/2" leaves the normal empty, "5//3" the texture coordinate, and a plain "5"
                // both.
                const std::size_t slash2 = slash1 == std::string_view::npos ? slash1 : token.find('/', slash1 + 1);
                const std::string_view p = token.substr(0, slash1);
                const std::string_view t =
                    slash1 == std::string_view::npos
                        ? std::string_view()
                        : token.substr(slash1 + 1,
                                       slash2 == std::string_view::npos ? std::string_view::npos : slash2 - slash1 - 1);
                const std::string_view n =
                    slash2 == std::string_view::npos ? std::string_view() : token.substr(slash2 + 1);
                const Corner corner{reader.Index(p, positions.size(), "vertex"),
                                    t.empty() ? kNone : reader.Index(t, coordinates.size(), "texture coordinate"),
                                    n.empty() ? kNone : reader.Index(n, fileNormals.size(), "normal")};
                // The size is taken before the push below, so it is the new vertex's index.
                // vertices, uv and normals must grow together here, with defaults for absent
                // parts, to stay parallel.
                auto [entry, added] = corners.try_emplace(corner, static_cast<int>(vertices.size()));
                if (added) {
                    vertices.push_back(positions[std::get<0>(corner)]);
                    const bool hasCoordinate = std::get<1>(corner) != kNone;
                    anyCoordinates = anyCoordinates || hasCoordinate;
                    uv.push_back(hasCoordinate ? coordinates[std::get<1>(corner)] : Vector2());
                    const bool hasNormal = std::get<2>(corner) != kNone;
                    everyCornerHasNormal = everyCornerHasNormal && hasNormal;
                    normals.push_back(hasNormal ? fileNormals[std::get<2>(corner)] : Vector3());
                }
                face.push_back(entry->second);
            }
            // A fan over the corners, each triangle's winding reversed for the engine's clockwise front faces.
            for (std::size_t i = 1; i + 1 < face.size(); ++i) {
                // Corners 0 1 2 3 give (0, 2, 1) and (0, 3, 2). Negating x mirrored the shape, and
                // swapping two corners undoes the flip in facing.
                subMeshes.back().insert(subMeshes.back().end(), {face[0], face[i + 1], face[i]});
            }
        }
    }
    // Drops the sub-mesh opened by a closing usemtl without faces, but keeps the first even when
    // the file has no faces.
    if (subMeshes.size() > 1 && subMeshes.back().empty()) {
        subMeshes.pop_back();
    }

    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    }
    if (anyCoordinates) {
        mesh->SetUVs(std::move(uv));
    }
    // One corner without a normal discards the file's normals for the whole mesh, as its zero
    // placeholder could not be shaded. The flag also stays true when there are no faces, hence the
    // count, asked of the mesh because vertices was moved from.
    if (everyCornerHasNormal && mesh->vertexCount() > 0) {
        mesh->SetNormals(std::move(normals));
    } else {
        mesh->RecalculateNormals();
    }
    return mesh;
}

} // namespace Engine
