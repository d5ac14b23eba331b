/*
 * Checks the name tables that the BRINDLE macros attach to enums: their two orders, turning values
 * into text and parsing text back. Four sample enums cover gaps, aliases, narrow and signed
 * underlying types, and nesting in a class. Each is registered next to its declaration, and the
 * tests then reach its table through EnumInfoOf or the typed helpers. Formatting and parsing share
 * two rules: an alias resolves to one value, and digits stand in for values without a name.
 */
#include "runtime/EnumInfo.h"

#include "runtime/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Play {

// A gap at 3, an alias (Last) and a name declared out of value order (Center).
enum class AimZone { Red = 0, Orange = 1, Yellow1 = 4, Yellow2 = 5, Yellow3 = 6, Last = 6, Center = 2 };
// The order of this list is what Declared returns, and it settles which alias wins: Yellow3 stands
// before Last, so the value 6 prints as Yellow3.
BRINDLE_ENUM(AimZone, "Brindle.Play", "AimZone", Red, Orange, Yellow1, Yellow2, Yellow3, Last, Center);

// Big is above 127, so reading the byte as signed would turn 200 into -56.
enum class Small : std::uint8_t { Zero = 0, Big = 200 };
BRINDLE_ENUM(Small, "Brindle.Play", "Small", Zero, Big);

// The 16 bits of -2 read as unsigned are 65534, which is why Minus sorts after Plus in value
// order.
enum class Signed : std::int16_t { Minus = -2, Zero = 0, Plus = 3 };
BRINDLE_ENUM(Signed, "Brindle.Play", "Signed", Minus, Zero, Plus);

class Cannon {
public:
    enum class State { Idle, Aiming };
};
BRINDLE_TYPE(Cannon, "Brindle.Play", "Cannon");
// The enclosing class is passed along with the enum, and the full name joins the two with a plus
// sign: Brindle.Play.Cannon+State.
BRINDLE_NESTED_ENUM(Cannon::State, Cannon, "State", Idle, Aiming);

} // namespace Play

namespace Runtime {
namespace {

using Play::AimZone;

// Flattens entries to text such as "Red=0", so that one comparison covers names, values and order.
std::vector<std::string> Names(const std::vector<EnumInfo::Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(std::string(entry.name) + "=" + std::to_string(entry.value));
    }
    return names;
}

TEST(EnumInfoTest, NamesInDeclarationAndValueOrder) {
    const EnumInfo& info = EnumInfoOf<AimZone>();
    EXPECT_EQ(Names(info.Declared()), (std::vector<std::string>{"Red=0", "Orange=1", "Yellow1=4", "Yellow2=5",
                                                                "Yellow3=6", "Last=6", "Center=2"}));
    // Center moves up between 1 and 4. Yellow3 and Last share the value 6 and keep their
    // declaration order.
    EXPECT_EQ(Names(info.SortedByValue()), (std::vector<std::string>{"Red=0", "Orange=1", "Center=2", "Yellow1=4",
                                                                     "Yellow2=5", "Yellow3=6", "Last=6"}));
    // Compares addresses, not contents: both routes must lead to the same type object.
    EXPECT_EQ(&info.Type(), &TypeOf<AimZone>());
    EXPECT_TRUE(info.Type().IsEnum());
    EXPECT_EQ(info.Type().FullName(), "Brindle.Play.AimZone");
    // AimZone names no underlying type, and a scoped enum then uses int, hence the 32-bit type and
    // the 4 bytes checked next.
    EXPECT_EQ(&info.UnderlyingType(), &TypeOf<std::int32_t>());
    EXPECT_EQ(info.UnderlyingBytes(), 4);

    // The value order reads the bits as unsigned: negative values come last.
    EXPECT_EQ(Names(EnumInfoOf<Play::Signed>().SortedByValue()),
              (std::vector<std::string>{"Zero=0", "Plus=3", "Minus=-2"}));
}

TEST(EnumInfoTest, FormattingUsesTheFirstDeclaredNameOrDigits) {
    EXPECT_EQ(EnumName(AimZone::Yellow3), "Yellow3");
    EXPECT_EQ(EnumName(AimZone::Last), "Yellow3");
    EXPECT_EQ(EnumName(AimZone::Center), "Center");
    // The value 3 falls in the gap between Orange, Center and Yellow1, so no name fits and the
    // digits are printed.
    EXPECT_EQ(EnumName(static_cast<AimZone>(3)), "3");
    EXPECT_EQ(EnumName(static_cast<AimZone>(-7)), "-7");
    // Prints as 255, not -1, because the underlying type is unsigned.
    EXPECT_EQ(EnumName(static_cast<Play::Small>(255)), "255");
    EXPECT_EQ(EnumName(Play::Small::Big), "Big");
    EXPECT_EQ(EnumName(Play::Signed::Minus), "Minus");
    EXPECT_EQ(EnumName(Play::Cannon::State::Aiming), "Aiming");
    EXPECT_EQ(TypeOf<Play::Cannon::State>().FullName(), "Brindle.Play.Cannon+State");

    EXPECT_TRUE(IsEnumDefined(AimZone::Last));
    EXPECT_FALSE(IsEnumDefined(static_cast<AimZone>(3)));
    EXPECT_TRUE(EnumInfoOf<AimZone>().IsDefined("Last"));
    // This lookup takes exact names only: neither another case nor digits count, although TryParse
    // accepts digits.
    EXPECT_FALSE(EnumInfoOf<AimZone>().IsDefined("last"));
    EXPECT_FALSE(EnumInfoOf<AimZone>().IsDefined("3"));
}

TEST(EnumInfoTest, ParsingAcceptsNamesAndDigits) {
    struct Case {
        std::string text;
        bool ignoreCase;
        // An empty optional means that the text must be refused.
        std::optional<std::int64_t> value;
    };
    // Rows come in groups: names, digits with signs and leading zeros, case handling, malformed
    // text, the edges of the 32-bit range, and blank text. Surrounding white space is ignored, but
    // text that is nothing else fails.
    const std::vector<Case> cases = {
        {"Yellow3", false, 6},
        {"Last", false, 6}, // either name of an alias
        {"  Orange\t", false, 1},
        {"3", false, 3}, // digits need no name
        {"-1", false, -1},
        {"+2", false, 2},
        {"0006", false, 6},
        {"last", false, std::nullopt}, // names are case-sensitive
        {"last", true, 6},
        {"YELLOW1", true, 4},
        {"Purple", true, std::nullopt},
        {"1a", false, std::nullopt},
        {"-", false, std::nullopt},
        {"2147483647", false, 2147483647},
        {"2147483648", false, std::nullopt}, // does not fit the underlying int
        {"-2147483648", false, -2147483648LL},
        {"-2147483649", false, std::nullopt},
        {"99999999999999999999999", false, std::nullopt},
        {"", false, std::nullopt},
        {"   ", false, std::nullopt},
    };
    const EnumInfo& info = EnumInfoOf<AimZone>();
    for (const Case& c : cases) {
        EXPECT_EQ(info.TryParse(c.text, c.ignoreCase), c.value) << "'" << c.text << "'";
    }

    // Last and Yellow3 are the same value, so parsing one name compares equal to the other.
    EXPECT_EQ(ParseEnum<AimZone>("Last"), AimZone::Yellow3);
    EXPECT_EQ(TryParseEnum<AimZone>("yellow2", true), AimZone::Yellow2);
    // Without the second argument the match is case-sensitive, so the text accepted one line
    // earlier is refused.
    EXPECT_EQ(TryParseEnum<AimZone>("yellow2"), std::nullopt);

    // The underlying width bounds digits.
    EXPECT_EQ(TryParseEnum<Play::Small>("255"), static_cast<Play::Small>(255));
    // One past the top of an unsigned byte. It must fail instead of wrapping round to 0, which is
    // Zero.
    EXPECT_EQ(TryParseEnum<Play::Small>("256"), std::nullopt);
    EXPECT_EQ(TryParseEnum<Play::Small>("-1"), std::nullopt);
    // The lowest 16-bit value is accepted without having a name, while 32768 is one past the
    // highest, 32767.
    EXPECT_EQ(TryParseEnum<Play::Signed>("-32768"), static_cast<Play::Signed>(-32768));
    EXPECT_EQ(TryParseEnum<Play::Signed>("32768"), std::nullopt);
}

TEST(EnumInfoTest, ParseFailuresNameTheText) {
    try {
        (void)ParseEnum<AimZone>("Purple");
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        // An unknown name is quoted in the message, whereas blank text gets a message of its own
        // below.
        EXPECT_EQ(std::string(e.what()), "Requested value 'Purple' was not found.");
        EXPECT_EQ(e.ParamName(), "value");
    }
    try {
        (void)ParseEnum<AimZone>(" ");
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(std::string(e.what()), "Must specify valid information for parsing in the string.");
    }
}

} // namespace
} // namespace Runtime
