/*
 * Splits the text into tokens, decodes strings and builds untyped numbers, lists and maps, on
 * which the typed templates of the header rest. Everything moves one shared cursor, `position_`.
 * NextToken steps past commas, closing brackets and plain words, but leaves the cursor on an
 * opening bracket, a colon, a quote or a number, so whoever handles such a token must consume it.
 * Malformed structure comes back as Outcome::Null, while Fail abandons the whole read and unwinds
 * to Parse.
 */
#include "framework/data/vantry/JSONParser.h"

#include "engine/json/Utf8.h"
#include "framework/data/vantry/Json.h"
#include "framework/runtime/CustomDebug.h"
#include "runtime/Errors.h"
#include "runtime/HexDigit.h"

namespace Vantry {
namespace {

using Engine::Json::Utf8;

// White space as the reader knows it: ASCII's and the Unicode space separators.
std::size_t WhitespaceLength(std::string_view text, std::size_t position) {
    // Needs `position` to be inside the text. The byte is taken as unsigned because a signed char
    // of 0x80 or more would be negative and pass for ASCII below.
    const auto byte = static_cast<unsigned char>(text[position]);
    if (byte == ' ' || (byte >= '\t' && byte <= '\r')) {
        return 1;
    }
    if (byte < 0x80) {
        return 0;
    }
    char32_t code = 0;
    const std::size_t length = Utf8::Decode(text, position, code);
    const bool space = code == 0x85 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) ||
                       code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
    // The result is a length in bytes: U+3000 gives 3. Bytes that do not decode count as no white
    // space.
    return length != 0 && space ? length : 0;
}

} // namespace

void JSONParser::Fail(std::string reason) {
    // Failure is not a Runtime::Error, so the catch in ParseDefaultMap lets it through to Parse.
    throw Failure{std::move(reason)};
}

void JSONParser::LogFailure(std::string_view type, std::string_view reason) {
    CustomDebug::LogWarning("Vantry: the JSON text gives no " + std::string(type) + ": " + std::string(reason));
}

void JSONParser::Enter() {
    // Containers are read by recursion, so this also bounds the stack. 128 open containers pass
    // and the 129th fails. Each Enter is paired with a Leave, except when Fail ends the read.
    if (++depth_ > kMaxDepth) {
        Fail("arrays and objects nest deeper than " + std::to_string(kMaxDepth));
    }
}

const JSONCustomConverter* JSONParser::ConverterOfType(const Runtime::TypeInfo& type) {
    const auto& converters = Json::JsonConverters();
    const auto found = converters.find(&type);
    return found == converters.end() ? nullptr : found->second;
}

const JSONCustomConverter* JSONParser::ConverterOfName(std::string_view name) {
    const auto& converters = Json::JsonConvertersString();
    const auto found = converters.find(std::string(name));
    return found == converters.end() ? nullptr : found->second;
}

void JSONParser::EatWhitespace() {
    while (!AtEnd()) {
        const std::size_t length = WhitespaceLength(text_, position_);
        if (length == 0) {
            return;
        }
        position_ += length;
    }
}

std::string_view JSONParser::NextWord() {
    EatWhitespace();
    const std::size_t start = position_;
    while (!AtEnd() && WORD_BREAK.find(Peek()) == std::string_view::npos && WhitespaceLength(text_, position_) == 0) {
        ++position_;
    }
    // The view borrows from `text_`, and is empty when a break character comes first.
    return text_.substr(start, position_ - start);
}

JSONParser::TOKEN JSONParser::NextToken() {
    EatWhitespace();
    if (AtEnd()) {
        return TOKEN::NONE;
    }
    switch (Peek()) {
    case '{':
        return TOKEN::CURLY_OPEN;
    case '}':
        ++position_;
        return TOKEN::CURLY_CLOSE;
    case '[':
        return TOKEN::SQUARED_OPEN;
    case ']':
        ++position_;
        return TOKEN::SQUARED_CLOSE;
    case ',':
        ++position_;
        return TOKEN::COMMA;
    case ':':
        return TOKEN::COLON;
    case '"':
        return TOKEN::STRING;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        // The first character alone decides, so "-Infinity" and even "1abc" count as numbers here;
        // the number reader judges the whole word.
        return TOKEN::NUMBER;
    default:
        break;
    }
    const std::size_t start = position_;
    // Every WORD_BREAK character has a case above, so the word holds at least one byte and the
    // cursor moves on.
    const std::string_view word = NextWord();
    // Older texts wrote NaN and Infinity as bare words: they are numbers, left for the number reader.
    if (word == "NaN" || word == "Infinity") {
        position_ = start;
        return TOKEN::NUMBER;
    }
    if (word == "false") {
        return TOKEN::FALSE;
    }
    if (word == "true") {
        return TOKEN::TRUE;
    }
    if (word == "null") {
        return TOKEN::NULL_VALUE;
    }
    return TOKEN::NONE;
}

// Expects the cursor on the opening quote and leaves it behind the closing one. The end of the
// text also ends the string, which then holds what was gathered so far.
std::string JSONParser::ParseString() {
    std::string result;
    ++position_; // the opening quote
    // A high surrogate waiting for its low half.
    char32_t pendingHigh = 0;
    // Runs before other text is appended, so that a high surrogate without its partner leaves a
    // replacement character in its own place.
    const auto flushPending = [&] {
        if (pendingHigh != 0) {
            Utf8::Append(result, Utf8::kReplacementCharacter);
            pendingHigh = 0;
        }
    };
    while (!AtEnd()) {
        const char c = Peek();
        if (c == '"') {
            ++position_;
            break;
        }
        if (c != '\\') {
            flushPending();
            char32_t code = 0;
            const std::size_t length = Utf8::Decode(text_, position_, code);
            if (length == 0) {
                // Stepping over a single byte keeps the loop moving and lets decoding resume at
                // the very next one.
                Utf8::Append(result, Utf8::kReplacementCharacter);
                ++position_;
            } else {
                result.append(text_.substr(position_, length));
                position_ += length;
            }
            continue;
        }
        ++position_;
        if (AtEnd()) {
            break;
        }
        const char escaped = Peek();
        ++position_;
        if (escaped != 'u') {
            flushPending();
        }
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            result += escaped;
            break;
        case 'b':
            result += '\b';
            break;
        case 'f':
            result += '\f';
            break;
        case 'n':
            result += '\n';
            break;
        case 'r':
            result += '\r';
            break;
        case 't':
            result += '\t';
            break;
        case 'u': {
            // The cursor is never beyond the end here, so the unsigned subtraction cannot wrap.
            // The check covers the four reads below.
            if (text_.size() - position_ < 4) {
                Fail("a \\u escape is cut short by the end of the text");
            }
            char32_t unit = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = Runtime::HexDigit(text_[position_ + static_cast<std::size_t>(i)]);
                if (digit < 0) {
                    Fail("a \\u escape holds a character that is not hexadecimal");
                }
                unit = (unit << 4U) | static_cast<char32_t>(digit);
            }
            position_ += 4;
            if (unit >= 0xDC00 && unit <= 0xDFFF && pendingHigh != 0) {
                Utf8::Append(result, 0x10000 + ((pendingHigh - 0xD800) << 10U) + (unit - 0xDC00));
                pendingHigh = 0;
            } else {
                // With two high halves in a row, the first becomes a replacement character and the
                // second starts waiting.
                flushPending();
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    pendingHigh = unit;
                } else {
                    // A lone low surrogate has no character of its own.
                    Utf8::Append(result, unit);
                }
            }
            break;
        }
        default:
            // Any other escaped character is dropped with its backslash.
            break;
        }
    }
    flushPending();
    return result;
}

Value JSONParser::ParseUntypedNumber(std::string_view word) {
    // "12" becomes an Int32, "3000000000" an Int64 and "1e3" a Double. NaN and Infinity contain
    // none of these characters, so they take this branch and reach its last parse.
    if (word.find_first_of(".eE") == std::string_view::npos) {
        std::int32_t small = 0;
        if (Runtime::TryParseInt32(word, small)) {
            return Value(small);
        }
        std::int64_t wide = 0;
        if (Runtime::TryParseInt64(word, wide)) {
            return Value(wide);
        }
        // Digits beyond 64 bits, NaN and the infinities.
        double real = 0;
        if (Runtime::TryParseDouble(word, real)) {
            return Value(real);
        }
        // The word is no number at all, such as "-" or "1abc".
        return Value(std::int32_t{0});
    }
    double real = 0;
    Runtime::TryParseDouble(word, real, Runtime::NumberStyles::Float | Runtime::NumberStyles::AllowThousands);
    return Value(real);
}

bool JSONParser::ParseKey(TOKEN token, Value& key) {
    // The key is read first, then its colon. Any kind of value will do, so 5 or true can be a key,
    // which ConvertKey later turns into text; null gives false.
    if (ParseByToken(token, key) != Outcome::Value || NextToken() != TOKEN::COLON) {
        return false;
    }
    ++position_;
    return true;
}

JSONParser::Outcome JSONParser::ParseValueMap(Value::Map& out) {
    Value map(Value::Map{});
    const Outcome outcome = ParseEntries(TOKEN::CURLY_CLOSE, [&](TOKEN token) {
        Value rawKey;
        if (!ParseKey(token, rawKey)) {
            return false;
        }
        std::string key = ConvertKey<std::string>(rawKey);
        Value value;
        // The outcome is not checked: for null, `value` keeps its default and the key is still
        // set, so the member stays present in the map.
        ParseValue(value);
        map.Set(std::move(key), std::move(value));
        return true;
    });
    // `out` is touched only once the closing brace has been reached, so a map that breaks off
    // leaves nothing half-filled.
    if (outcome == Outcome::Value) {
        out = std::move(*map.Get<Value::Map>());
    }
    return outcome;
}

JSONParser::Outcome JSONParser::ParseDefaultMap(Value& out, const JSONCustomConverter* targetConverter) {
    Value::Map map;
    // Members are read as Values, so a nested map with a known marker has already been converted
    // when the outer converter sees it.
    if (ParseValueMap(map) == Outcome::Null) {
        return Outcome::Null;
    }
    Value value(std::move(map));
    const JSONCustomConverter* converter = targetConverter;
    if (const Value* type = value.Find("__type")) {
        if (const auto* name = type->Get<std::string>()) {
            if (const JSONCustomConverter* named = ConverterOfName(*name)) {
                // A known marker wins over the target's converter. With an unknown marker, or one
                // that is not text, the target's converter stays in force.
                converter = named;
            }
        }
    }
    if (converter == nullptr) {
        out = std::move(value);
        return Outcome::Value;
    }
    try {
        out = converter->Deserialize(value);
    } catch (const Runtime::Error& error) {
        // Parse catches only Failure, so a converter's error, such as the FormatError for a
        // missing key, has to be turned into one here.
        Fail(error.what());
    }
    return Outcome::Value;
}

JSONParser::Outcome JSONParser::ParseList(Value::List& out) {
    Value::List list;
    const Outcome outcome = ParseEntries(TOKEN::SQUARED_CLOSE, [&](TOKEN token) {
        Value element;
        // As the outcome is not checked, null still takes a place: [1,null,3] gives three
        // elements.
        ParseByToken(token, element);
        list.push_back(std::move(element));
        return true;
    });
    if (outcome == Outcome::Value) {
        out = std::move(list);
    }
    return outcome;
}

} // namespace Vantry
