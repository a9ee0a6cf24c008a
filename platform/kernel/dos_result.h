// The result of a DOS-level operation: a value, or the DOS error code that DOS would give.
#pragma once

#include <optional>
#include <utility>

#include "types.h"

namespace kernel {

struct DosError {
  WORD code;
};

template <typename Value>
class DosResult {
 public:
  DosResult(Value value) : value_(std::move(value)) {}
  DosResult(DosError error) : error_(error.code) {}

  explicit operator bool() const { return value_.has_value(); }
  Value& operator*() { return *value_; }
  const Value& operator*() const { return *value_; }
  Value* operator->() { return &*value_; }
  const Value* operator->() const { return &*value_; }
  WORD error() const { return error_; }

 private:
  std::optional<Value> value_;
  WORD error_ = 0;
};

}  // namespace kernel
