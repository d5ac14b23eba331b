// The UI's forward-declaration header: it declares without defining (a header that includes it pays for no part of
// the kit), and every declaration agrees with the kit's definitions (a type renamed, turned into a template or an
// enumeration given another underlying type fails to compile here). Checked at compile time.

#include "engine/ui/UiFwd.h"

#include <type_traits>

namespace {

// Whether T is complete where the check stands; Where makes each check its own instantiation.
template <class T, class Where, class = void> struct Complete : std::false_type {};
template <class T, class Where> struct Complete<T, Where, std::void_t<decltype(sizeof(T))>> : std::true_type {};

struct BeforeTheKit;
static_assert(!Complete<Engine::Button, BeforeTheKit>::value && !Complete<Engine::Canvas, BeforeTheKit>::value &&
                  !Complete<Engine::Image, BeforeTheKit>::value &&
                  !Complete<Engine::RectTransform, BeforeTheKit>::value &&
                  !Complete<Engine::EventSystem, BeforeTheKit>::value &&
                  !Complete<Engine::LayoutGroup, BeforeTheKit>::value,
              "UiFwd.h declares the kit's types without pulling in their definitions");

} // namespace

#include "engine/ui/Ui.h"

namespace {

// Including the kit after the declarations checks that they agree (an enumeration's underlying type, a class
// that became a template); each declared type is then defined by the kit.
struct AfterTheKit;
static_assert(Complete<Engine::Button, AfterTheKit>::value && Complete<Engine::UiEvent<int>, AfterTheKit>::value &&
                  Complete<Engine::RaycastResult, AfterTheKit>::value &&
                  Complete<Engine::RectOffset, AfterTheKit>::value,
              "the declared types are the kit's");

} // namespace
