/*
 * Turns a JsonValue tree into BSON bytes and back, each direction in a class that serves one call.
 * The writer appends to a single buffer and goes back to fill in what is known only later: an
 * element's type byte and a document's length. The reader moves one position through the input and
 * hands each nested value the end of the document around it, so an inner length cannot reach past
 * the outer one. Both recurse through objects and arrays and keep a JsonPath of where they are,
 * which their failures go through.
 */
#include "engine/json/Bson.h"

#include "engine/json/JsonPath.h"
#include "engine/json/Utf8.h"
#include "engine/json/detail/MemberDeduplication.h"

#include <bit>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace Engine::Json {
namespace {

// The numbers are the bytes in the data, so they must not be renumbered. The reader refuses an
// element of a type not listed here.
enum ElementType : std::uint8_t {
    kDouble = 0x01,
    kString = 0x02,
    kDocument = 0x03,
    kArray = 0x04,
    kBinary = 0x05,
    kBool = 0x08,
    kNull = 0x0A,
    kInt32 = 0x10,
    kInt64 = 0x12,
};

// Binary subtypes: generic data, which the writer always uses, and the deprecated "old binary", whose bytes carry a
// second length inside them.
constexpr std::uint8_t kGenericSubtype = 0x00;
constexpr std::uint8_t kOldBinarySubtype = 0x02;

// [SECTION] Writing

class BsonWriter {
public:
    // Only the root has to be an object; arrays can be written below it. The buffer is moved out
    // at the end, so a writer is good for one document.
    std::vector<std::uint8_t> Document(const JsonValue& root) {
        if (!root.IsObject()) {
            path_.Fail("a BSON document holds an object, not " + std::string(root.KindName()));
        }
        WriteDocument(root);
        return std::move(out_);
    }

private:
    // Writes the low bytes of bits, lowest first, whatever the machine's own byte order: 258 in 4
    // bytes becomes 02 01 00 00.
    void AppendLittleEndian(std::uint64_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out_.push_back(static_cast<std::uint8_t>(bits >> (8U * static_cast<unsigned>(i))));
        }
    }

    // Takes an offset, not a pointer, because the buffer may have been reallocated since start.
    // The length counts its own four bytes and the closing NUL, so an empty document is 05 00 00
    // 00 00.
    void PatchLength(std::size_t start) {
        const std::size_t length = out_.size() - start;
        if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            path_.Fail("the document is larger than BSON's 2 GiB");
        }
        for (int i = 0; i < 4; ++i) {
            out_[start + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(length >> (8U * static_cast<unsigned>(i)));
        }
    }

    // A name is stored without a length and ends at its first NUL, so a NUL inside would cut it
    // short and the rest would be read as the value.
    void AppendName(std::string_view name) {
        if (name.find('\0') != std::string_view::npos) {
            path_.Fail("a BSON member name cannot hold a NUL character");
        }
        if (!Utf8::IsValid(name)) {
            path_.Fail("the member name is not valid UTF-8");
        }
        out_.insert(out_.end(), name.begin(), name.end());
        out_.push_back(0);
    }

    // The four zero bytes hold the length's place until PatchLength. {"a": 1} takes 4 for the
    // length, 1 for the type, 2 for the name, 4 for the number and 1 for the end, so its first
    // byte becomes 12.
    void WriteDocument(const JsonValue& container) {
        const std::size_t start = out_.size();
        AppendLittleEndian(0, 4);
        if (container.IsObject()) {
            for (const JsonMember& member : container.AsObject()) {
                const JsonPath::Scope scope(path_, member.name);
                WriteElement(member.name, member.value);
            }
        } else {
            // BSON stores an array as a document whose member names are the indexes "0", "1", "2"
            // and so on.
            std::size_t index = 0;
            for (const JsonValue& element : container.AsArray()) {
                const JsonPath::Scope scope(path_, index);
                WriteElement(std::to_string(index), element);
                ++index;
            }
        }
        // The closing NUL must be written before the length is patched, as it is part of it.
        out_.push_back(0);
        PatchLength(start);
    }

    // The type byte comes before the name and value but depends on the value, since an integer may
    // take either of two types. A placeholder is written first and replaced at the end.
    void WriteElement(std::string_view name, const JsonValue& value) {
        const std::size_t typePosition = out_.size();
        out_.push_back(0);
        AppendName(name);
        // Null has no bytes after its name, so this default is all its case needs.
        std::uint8_t type = kNull;
        switch (value.Kind()) {
        case JsonKind::Null:
            break;
        case JsonKind::Bool:
            type = kBool;
            out_.push_back(value.AsBool() ? 1 : 0);
            break;
        case JsonKind::Integer: {
            const std::int64_t number = value.AsInt64();
            // An integer takes the smaller type when it fits: 2147483647 is written in 4 bytes,
            // 2147483648 in 8.
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max()) {
                type = kInt32;
                AppendLittleEndian(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)), 4);
            } else {
                type = kInt64;
                AppendLittleEndian(static_cast<std::uint64_t>(number), 8);
            }
            break;
        }
        case JsonKind::Unsigned:
            // Refused without a range test. Fail does not return, so control does not run on into
            // the Double case.
            path_.Fail("the integer " + std::to_string(value.AsUInt64()) + " does not fit BSON's 64-bit integer");
        case JsonKind::Double:
            type = kDouble;
            // The bits are copied as they are, so negative zero, infinities and NaN need no
            // special handling.
            AppendLittleEndian(std::bit_cast<std::uint64_t>(value.AsDouble()), 8);
            break;
        case JsonKind::String: {
            const std::string& text = value.AsString();
            if (!Utf8::IsValid(text)) {
                path_.Fail("the text is not valid UTF-8");
            }
            // The limit itself is refused too, because the stored length is one more than the
            // text's size.
            if (text.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
                path_.Fail("the text is larger than BSON's 2 GiB");
            }
            type = kString;
            // The length counts the closing NUL: "hi" is 03 00 00 00 68 69 00. Because of the
            // length, a text may hold NULs, unlike a name.
            AppendLittleEndian(text.size() + 1, 4);
            out_.insert(out_.end(), text.begin(), text.end());
            out_.push_back(0);
            break;
        }
        case JsonKind::Binary: {
            const JsonValue::Bytes& bytes = value.AsBinary();
            // The stored length counts neither the subtype byte nor a terminator, so the largest
            // 32-bit value is still allowed.
            if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
                path_.Fail("the binary data is larger than BSON's 2 GiB");
            }
            type = kBinary;
            AppendLittleEndian(bytes.size(), 4);
            out_.push_back(kGenericSubtype);
            out_.insert(out_.end(), bytes.begin(), bytes.end());
            break;
        }
        case JsonKind::Array:
            type = kArray;
            WriteDocument(value);
            break;
        case JsonKind::Object:
            type = kDocument;
            WriteDocument(value);
            break;
        }
        out_[typePosition] = type;
    }

    std::vector<std::uint8_t> out_;
    JsonPath path_;
};

// [SECTION] Reading

class BsonReader {
public:
    // Both the bytes and the limits are referred to, not copied, so they must outlive the reader.
    BsonReader(std::span<const std::uint8_t> bytes, const JsonLimits& limits) : bytes_(bytes), limits_(limits) {}

    // The size limit is checked before any parsing. The root counts as depth 1, and its length
    // must cover the whole input.
    JsonValue Document() {
        if (bytes_.size() > limits_.maxBytes) {
            Fail("the document has " + std::to_string(bytes_.size()) + " bytes, more than the " +
                 std::to_string(limits_.maxBytes) + " that are read");
        }
        JsonValue root = ReadDocument(false, 1, bytes_.size());
        if (position_ != bytes_.size()) {
            Fail("bytes follow the document");
        }
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const { path_.Fail("invalid BSON: " + problem); }

    // Needs position_ <= end, or the subtraction would wrap around. Comparing what is left, not
    // position_ + count, keeps a large count from overflowing.
    void Need(std::size_t count, std::size_t end) const {
        if (end - position_ < count) {
            Fail("the data ends inside a value");
        }
    }

    // Moves position_ past the bytes it reads. Here end is the end of the enclosing document, not
    // of the input.
    std::uint64_t ReadLittleEndian(int bytes, std::size_t end) {
        Need(static_cast<std::size_t>(bytes), end);
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value |= static_cast<std::uint64_t>(bytes_[position_++]) << (8U * static_cast<unsigned>(i));
        }
        return value;
    }

    std::int32_t ReadInt32(std::size_t end) {
        // Going through the unsigned type keeps the bit pattern, so FF FF FF FF reads as -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4, end)));
    }

    // Gives a view into the input without checking the range; callers do that first and copy the
    // text to keep it.
    std::string_view Text(std::size_t from, std::size_t length) const {
        return {reinterpret_cast<const char*>(bytes_.data() + from), length};
    }

    // Looks for the closing NUL no further than the enclosing document's end, and leaves position_
    // just after it.
    std::string ReadName(std::size_t end) {
        const std::size_t start = position_;
        while (position_ < end && bytes_[position_] != 0) {
            ++position_;
        }
        if (position_ == end) {
            Fail("a member name has no end");
        }
        const std::string_view name = Text(start, position_ - start);
        ++position_;
        if (!Utf8::IsValid(name)) {
            Fail("a member name is not valid UTF-8");
        }
        return std::string(name);
    }

    // Reads a document or an array, which differ only in how members are stored. An array's names
    // are read and then dropped, so elements named "5" and "7" become elements 0 and 1.
    JsonValue ReadDocument(bool array, int depth, std::size_t end) {
        // Checked on entry, before the recursion goes deeper, so input cannot nest the calls
        // beyond maxDepth.
        if (depth > limits_.maxDepth) {
            Fail("documents nest deeper than " + std::to_string(limits_.maxDepth));
        }
        const std::size_t start = position_;
        const std::int32_t length = ReadInt32(end);
        // Five bytes is the empty document: the length and the closing NUL. Testing for less than
        // 5 first also keeps a negative length from turning into a huge unsigned one. The length
        // counts from start, so it is compared with end - start.
        if (length < 5 || static_cast<std::size_t>(length) > end - start) {
            Fail("a document's length does not match the data");
        }
        const std::size_t documentEnd = start + static_cast<std::size_t>(length);
        JsonValue result = array ? JsonValue::MakeArray() : JsonValue::MakeObject();
        while (true) {
            // The closing NUL must lie inside the declared length, so running out of bytes here is
            // a failure and not an end.
            Need(1, documentEnd);
            const std::uint8_t type = bytes_[position_++];
            if (type == 0) {
                break;
            }
            std::string name = ReadName(documentEnd);
            JsonValue value;
            {
                // The size before the push is the index of the element about to be read.
                const std::size_t index = result.Size();
                if (array) {
                    const JsonPath::Scope scope(path_, index);
                    value = ReadElement(type, depth, documentEnd);
                } else {
                    // The scope closes before name is moved into the member below, so the path
                    // does not outlast the name it was given.
                    const JsonPath::Scope scope(path_, name);
                    value = ReadElement(type, depth, documentEnd);
                }
            }
            if (array) {
                result.AsArray().push_back(std::move(value));
            } else {
                result.AsObject().push_back(JsonMember{std::move(name), std::move(value)});
            }
        }
        // A zero type byte may come too early: if the length says 12 and the zero is at offset 8,
        // position_ stops at 9 and the document is refused.
        if (position_ != documentEnd) {
            Fail("a document ends before its length says");
        }
        if (!array) {
            // Runs once all members are in. Arrays have no names to compare, so they skip it.
            Detail::RemoveDuplicateMembers(result.AsObject());
        }
        return result;
    }

    // Called with the type and name already read, so position_ is at the value's first byte; each
    // case leaves it just after the value.
    JsonValue ReadElement(std::uint8_t type, int depth, std::size_t end) {
        switch (type) {
        case kDouble:
            return JsonValue(std::bit_cast<double>(ReadLittleEndian(8, end)));
        case kString: {
            const std::int32_t length = ReadInt32(end);
            // The length includes the closing NUL, so even an empty string has length 1.
            if (length < 1 || static_cast<std::size_t>(length) > end - position_) {
                Fail("a string's length does not match the data");
            }
            const std::string_view text = Text(position_, static_cast<std::size_t>(length) - 1);
            position_ += static_cast<std::size_t>(length);
            // The check above guarantees that this byte exists. NULs before it are kept as part of
            // the text.
            if (bytes_[position_ - 1] != 0) {
                Fail("a string does not end in NUL");
            }
            if (!Utf8::IsValid(text)) {
                Fail("a string is not valid UTF-8");
            }
            return JsonValue(std::string(text));
        }
        case kBinary:
            return ReadBinary(end);
        case kDocument:
            return ReadDocument(false, depth + 1, end);
        case kArray:
            return ReadDocument(true, depth + 1, end);
        case kBool: {
            Need(1, end);
            const std::uint8_t value = bytes_[position_++];
            // Other values are refused, not taken as true.
            if (value > 1) {
                Fail("a boolean is neither 0 nor 1");
            }
            return JsonValue(value == 1);
        }
        case kNull:
            return JsonValue();
        case kInt32:
            return JsonValue(ReadInt32(end));
        case kInt64:
            return JsonValue(static_cast<std::int64_t>(ReadLittleEndian(8, end)));
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            // Fail does not return, so the function needs no value here. The two digits are the
            // type's high and low halves: 7 shows as 0x07.
            Fail(std::string("the element type 0x") + kHex[type >> 4U] + kHex[type & 0xFU] + " is not supported");
        }
        }
    }

    // Every subtype reads as its bytes; the old binary subtype's inner length must match and is dropped.
    JsonValue ReadBinary(std::size_t end) {
        const std::int32_t length = ReadInt32(end);
        Need(1, end);
        const std::uint8_t subtype = bytes_[position_++];
        // The subtype byte is not part of the length, so the length is compared with what is left
        // after it.
        if (length < 0 || static_cast<std::size_t>(length) > end - position_) {
            Fail("a binary value's length does not match the data");
        }
        std::size_t from = position_;
        std::size_t count = static_cast<std::size_t>(length);
        // Moves past the whole value now; the old subtype's handling below narrows only from and
        // count.
        position_ += count;
        if (subtype == kOldBinarySubtype) {
            if (count < 4) {
                Fail("an old binary value has no inner length");
            }
            std::uint32_t inner = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                inner |= static_cast<std::uint32_t>(bytes_[from + i]) << (8U * i);
            }
            // With an outer length of 7 the inner one must be 3: four bytes hold the inner length
            // and three are data.
            if (inner != count - 4) {
                Fail("an old binary value's inner length does not match its length");
            }
            from += 4;
            count -= 4;
        }
        const auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(from);
        // The bytes are copied, so the value does not depend on the input afterwards.
        return JsonValue::MakeBinary(JsonValue::Bytes(start, start + static_cast<std::ptrdiff_t>(count)));
    }

    std::span<const std::uint8_t> bytes_;
    const JsonLimits& limits_;
    std::size_t position_ = 0;
    JsonPath path_;
};

} // namespace

std::vector<std::uint8_t> Bson::Write(const JsonValue& document) {
    return BsonWriter().Document(document);
}

JsonValue Bson::Read(std::span<const std::uint8_t> bytes, const JsonLimits& limits) {
    return BsonReader(bytes, limits).Document();
}

} // namespace Engine::Json
