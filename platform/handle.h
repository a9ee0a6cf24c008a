// One type per kind of handle, each a 16-bit value, so that a handle given where another kind
// is expected does not build.
//
// The conversions are those a Win16 program compiled strictly relied on: NULL (or a literal 0)
// is the null handle of every kind; a handle tests as a truth value; a cast makes a handle of
// any number or of any other kind, and a number of a handle, so `(HWND)LOWORD(lParam)` and
// `(WPARAM)hwnd` still pack handles into message parameters. A handle widens to a more general
// kind without a cast: any GDI object to HGDIOBJ, every handle to HANDLE.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <type_traits>

namespace win16 {

// The kinds of handle. A kind derived from another is a special case of it.
namespace kind {
struct Any {};
struct Window : Any {};
struct Instance : Any {};
struct DeviceContext : Any {};
struct GdiObject : Any {};
struct Brush : GdiObject {};
struct Pen : GdiObject {};
struct Font : GdiObject {};
struct Bitmap : GdiObject {};
struct Region : GdiObject {};
struct Menu : Any {};
struct Accelerators : Any {};
struct Icon : Any {};
struct Cursor : Any {};
struct Resource : Any {};
}  // namespace kind

template <class Kind>
class Handle {
 public:
  constexpr Handle() = default;
  // NULL and a literal 0 convert to std::nullptr_t; any other number needs a cast.
  constexpr Handle(std::nullptr_t) {}
  template <std::integral Number>
  explicit constexpr Handle(Number value) : value_(static_cast<std::uint16_t>(value)) {}
  template <class Other>
    requires(!std::same_as<Other, Kind>)
  explicit(!std::is_base_of_v<Kind, Other>) constexpr Handle(Handle<Other> other)
      : value_(static_cast<std::uint16_t>(other)) {}

  template <std::integral Number>
  explicit constexpr operator Number() const {
    return static_cast<Number>(value_);
  }

  friend constexpr bool operator==(Handle, Handle) = default;
  friend constexpr auto operator<=>(Handle, Handle) = default;

  // Written as its number, so that logs and test failures say which handle it was.
  template <class Char, class Traits>
  friend std::basic_ostream<Char, Traits>& operator<<(std::basic_ostream<Char, Traits>& out, Handle handle) {
    return out << static_cast<unsigned>(handle.value_);
  }

 private:
  std::uint16_t value_ = 0;
};

template <class T>
inline constexpr bool kIsHandle = false;
template <class Kind>
inline constexpr bool kIsHandle<Handle<Kind>> = true;
template <class T>
concept AnyHandle = kIsHandle<T>;

static_assert(sizeof(Handle<kind::Any>) == 2);
static_assert(std::is_trivially_copyable_v<Handle<kind::Any>>);

}  // namespace win16

template <class Kind>
struct std::hash<win16::Handle<Kind>> {
  std::size_t operator()(win16::Handle<Kind> handle) const noexcept {
    return static_cast<std::uint16_t>(handle);
  }
};
