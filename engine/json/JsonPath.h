#pragma once
// JsonPath: where in a document a reader or writer is, for error messages: member names joined by '.', array
// indices in brackets ("rewardSettings.placements[2].seconds"). Every error of the JSON library is a
// Runtime::FormatError "<path>: <problem>", or the problem alone at the top of the document.
//
// Keys are held as views: the names must outlive their step (member names of the tree being read, field names
// of the reflection tables).
//
// Thread safety: one path per reader or writer run.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class JsonPath {
public:
    void PushKey(std::string_view key) { segments_.push_back(Segment{key, 0, false}); }
    void PushIndex(std::size_t index) { segments_.push_back(Segment{{}, index, true}); }
    void Pop() { segments_.pop_back(); }
    bool Empty() const noexcept { return segments_.empty(); }

    std::string Text() const;
    // "<path>: <problem>", or the problem alone at the top.
    std::string Message(std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // Steps into a member or element for the life of the scope.
    class Scope {
    public:
        Scope(JsonPath& path, std::string_view key) : path_(path) { path_.PushKey(key); }
        Scope(JsonPath& path, std::size_t index) : path_(path) { path_.PushIndex(index); }
        ~Scope() { path_.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope(Scope&&) = delete;
        Scope& operator=(Scope&&) = delete;

    private:
        JsonPath& path_;
    };

private:
    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Segment> segments_;
};

} // namespace Engine::Json
