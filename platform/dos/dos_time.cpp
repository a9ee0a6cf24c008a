#include "dos/dos_time.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "dos/dos_state.h"

namespace dos {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = kFirstYear + 127;

// mktime(3) reads the time zone's file again at every call, which costs more than the rest of
// giving a file its date, and a copy gives many files the same date: the last conversion is
// kept for the same date, time and TZ. A zone file changed meanwhile counts from the next date
// that differs.
struct LastUnpacked {
  std::optional<PackedDateTime> packed;
  std::string zone;
  std::time_t moment = 0;
};

LastUnpacked& Last() { return Dos().lastUnpackedTime.Get<LastUnpacked>(); }

std::string ZoneSetting() {
  const char* zone = std::getenv("TZ");
  return zone ? zone : "";
}

std::time_t LocalMoment(PackedDateTime packed) {
  std::tm local{};
  local.tm_year = kFirstYear + (packed.date >> 9) - 1900;
  local.tm_mon = ((packed.date >> 5) & 0x0F) - 1;
  local.tm_mday = packed.date & 0x1F;
  local.tm_hour = packed.time >> 11;
  local.tm_min = (packed.time >> 5) & 0x3F;
  local.tm_sec = (packed.time & 0x1F) * 2;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace

PackedDateTime PackDateTime(std::time_t moment) {
  std::tm local{};
  if (!localtime_r(&moment, &local)) return {};
  const int year = local.tm_year + 1900;
  if (year < kFirstYear) return {static_cast<WORD>((1 << 5) | 1), 0};
  if (year > kLastYear) {
    return {static_cast<WORD>((127 << 9) | (12 << 5) | 31), static_cast<WORD>((23 << 11) | (59 << 5) | 29)};
  }
  PackedDateTime packed;
  packed.date = static_cast<WORD>(((year - kFirstYear) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  packed.time = static_cast<WORD>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  return packed;
}

std::time_t UnpackDateTime(PackedDateTime packed) {
  auto& last = Last();
  std::string zone = ZoneSetting();
  if (!last.packed || last.packed->date != packed.date || last.packed->time != packed.time || last.zone != zone) {
    last = {packed, std::move(zone), LocalMoment(packed)};
  }
  return last.moment;
}

}  // namespace dos
