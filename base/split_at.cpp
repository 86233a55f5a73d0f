#include "base/split_at.h"

namespace mozaikan {

void SplitAt(std::string_view s, std::string_view sep, char side, Bytes& result) {
  const size_t found = s.find(sep);
  // P: position of the first Sep counted from 1, 0 when there is none.
  const size_t p = found == std::string_view::npos ? 0 : found + 1;
  if (side == '-') {
    result.assign(p == 0 ? std::string_view() : s.substr(0, p - 1));
  } else if (side == '+') {
    // The L - P - N + 1 bytes from byte P + N.
    const long long count = static_cast<long long>(s.size()) - static_cast<long long>(p) -
                            static_cast<long long>(sep.size()) + 1;
    const size_t from = p + sep.size() - 1;
    result.assign(count <= 0 || from >= s.size() ? std::string_view()
                                                 : s.substr(from, static_cast<size_t>(count)));
  }
}

Bytes SplitAt(std::string_view s, std::string_view sep, char side) {
  Bytes result;
  SplitAt(s, sep, side, result);
  return result;
}

}  // namespace mozaikan
