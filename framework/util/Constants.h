/*
 * Groups fixed text markers into two nested classes used purely as namespaces, one for
 * placeholders and one for colour prefixes. All are compile-time C strings, so compare them by
 * content, because == on two of them compares pointers.
 */
#pragma once
// Constants: the placeholders of localised texts and the colour codes written into texts ("^C" and eight
// hexadecimal digits RRGGBBAA).
//
// Thread: any thread.

class Constants {
public:
    class LocalizationTags {
    public:
        static constexpr const char* LINE = "%tag_line%";
        static constexpr const char* COMMA = "%tag_comma%";
        static constexpr const char* USER = "%tag_user%";
        static constexpr const char* TARGET = "%tag_target%";
        static constexpr const char* TYPE = "%tag_type%";
        static constexpr const char* KEY = "%tag_key%";
        static constexpr const char* NUMBER = "%tag_number%";
        static constexpr const char* START_COLOR = "%tag_start_color%";
        static constexpr const char* END_COLOR = "%tag_end_color%";
    };

    // The C belongs to the marker and is not a digit: "^CBBBBBBFF" is BBBBBB with alpha FF. The
    // digits have the channel order of Color32Extension::ToHex, without its "#".
    class TextColorTags {
    public:
        static constexpr const char* GRAY = "^C666666FF";
        static constexpr const char* GREEN = "^C64B804FF";
        static constexpr const char* BLUE = "^C0EB0EAFF";
        static constexpr const char* YELLOW = "^CFFFF00FF";
        static constexpr const char* LIGHT_GRAY = "^CBBBBBBFF";
        static constexpr const char* LIGHT_GREEN = "^C439A04AA";
        // Same red, green and blue as GRAY, with alpha AA (170 of 255) in place of FF.
        static constexpr const char* LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
        // BLUE with its alpha lowered to AA.
        static constexpr const char* LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
        static constexpr const char* PERKS_DESK_GRAY = "^C5778A6FF";
        static constexpr const char* WHITE = "^CFFFFFFFF";
    };
};
