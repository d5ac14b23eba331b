/*
 * Supplies the fixed strings that events are logged with: one group names the event itself, the
 * other names the keys of its parameters. A caller passes a string of the first group to
 * QxAppsFlyerManager::LogRichEvent as the event name and uses strings of the second as keys in the
 * parameter map. There is no state and no order of calls.
 */
#pragma once
// QxAppsFlyerEvents: the attribution SDK's standard in-app event names and event parameter names, as the SDK
// publishes them, for events that should be recognised by its reports ("af_purchase" with "af_revenue" and
// "af_currency", ...).
//
// Thread: constants.

namespace Modules::AppsFlyer {

// The members are plain C strings, so == between one of them and another const char* compares
// addresses, not text; compare through std::string. Being static constexpr they are implicitly
// inline and need no definition in a source file.
class QxAppsFlyerEvents final {
public:
    // The class is only a scope for the names, so making an object of it is a compile error.
    QxAppsFlyerEvents() = delete;

    // Event names.
    static constexpr const char* LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* ADD_PAYMENT_INFO = "af_add_payment_info";
    static constexpr const char* ADD_TO_CART = "af_add_to_cart";
    static constexpr const char* ADD_TO_WISHLIST = "af_add_to_wishlist";
    static constexpr const char* COMPLETE_REGISTRATION = "af_complete_registration";
    static constexpr const char* TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr const char* INITIATED_CHECKOUT = "af_initiated_checkout";
    // Usually sent with REVENUE and CURRENCY, which are keys in the parameter map and not events
    // of their own.
    static constexpr const char* PURCHASE = "af_purchase";
    static constexpr const char* RATE = "af_rate";
    static constexpr const char* SEARCH = "af_search";
    static constexpr const char* SPENT_CREDITS = "af_spent_credits";
    static constexpr const char* ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* CONTENT_VIEW = "af_content_view";
    static constexpr const char* LIST_VIEW = "af_list_view";
    static constexpr const char* TRAVEL_BOOKING = "af_travel_booking";
    static constexpr const char* SHARE = "af_share";
    static constexpr const char* INVITE = "af_invite";
    static constexpr const char* LOGIN = "af_login";
    static constexpr const char* RE_ENGAGE = "af_re_engage";
    static constexpr const char* UPDATE = "af_update";
    static constexpr const char* OPENED_FROM_PUSH_NOTIFICATION = "af_opened_from_push_notification";
    static constexpr const char* LOCATION_COORDINATES = "af_location_coordinates";
    static constexpr const char* CUSTOMER_SEGMENT = "af_customer_segment";

    // Parameter names.
    static constexpr const char* CONTENT = "af_content";
    // Easily confused with ACHIEVEMENT_UNLOCKED: this is a key, that is an event name. Both have
    // the same C++ type, so the compiler accepts either in the other's place.
    static constexpr const char* ACHIEVEMENT_ID = "af_achievement_id";
    static constexpr const char* LEVEL = "af_level";
    static constexpr const char* SCORE = "af_score";
    static constexpr const char* SUCCESS = "af_success";
    static constexpr const char* PRICE = "af_price";
    static constexpr const char* CONTENT_TYPE = "af_content_type";
    static constexpr const char* CONTENT_ID = "af_content_id";
    static constexpr const char* CONTENT_LIST = "af_content_list";
    static constexpr const char* CURRENCY = "af_currency";
    static constexpr const char* QUANTITY = "af_quantity";
    static constexpr const char* REGISTRATION_METHOD = "af_registration_method";
    static constexpr const char* PAYMENT_INFO_AVAILABLE = "af_payment_info_available";
    static constexpr const char* MAX_RATING_VALUE = "af_max_rating_value";
    static constexpr const char* RATING_VALUE = "af_rating_value";
    static constexpr const char* SEARCH_STRING = "af_search_string";
    static constexpr const char* DATE_A = "af_date_a";
    static constexpr const char* DATE_B = "af_date_b";
    static constexpr const char* DESTINATION_A = "af_destination_a";
    static constexpr const char* DESTINATION_B = "af_destination_b";
    static constexpr const char* DESCRIPTION = "af_description";
    // Upper case keeps this name apart from the keyword class, as it keeps LONG apart from long.
    static constexpr const char* CLASS = "af_class";
    static constexpr const char* EVENT_START = "af_event_start";
    static constexpr const char* EVENT_END = "af_event_end";
    static constexpr const char* LAT = "af_lat";
    static constexpr const char* LONG = "af_long";
    static constexpr const char* CUSTOMER_USER_ID = "af_customer_user_id";
    // LogRichEvent hands every value over as a string, so an amount has to be turned into text
    // first, for example "4.99".
    static constexpr const char* REVENUE = "af_revenue";
    // QxAppsFlyerManager::LogEvent sends its single value under this same key but spells the text
    // out itself, so a change here does not reach it.
    static constexpr const char* PARAM_1 = "af_param_1";
    static constexpr const char* PARAM_2 = "af_param_2";
    static constexpr const char* PARAM_3 = "af_param_3";
    static constexpr const char* PARAM_4 = "af_param_4";
    static constexpr const char* PARAM_5 = "af_param_5";
    static constexpr const char* PARAM_6 = "af_param_6";
    static constexpr const char* PARAM_7 = "af_param_7";
    static constexpr const char* PARAM_8 = "af_param_8";
    static constexpr const char* PARAM_9 = "af_param_9";
    static constexpr const char* PARAM_10 = "af_param_10";
};

} // namespace Modules::AppsFlyer
