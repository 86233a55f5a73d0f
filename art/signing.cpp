#include "art/signing.h"

#include "art/text_pane.h"
#include "base/cp932.h"

namespace mozaikan {

const Bytes& Signature() {
  static const Bytes signature = Cp932FromUtf8("＊霞草画舎");
  return signature;
}

void SignText(TextPane& pane) {
  for (int i = pane.Count() - 1; i >= 0; --i)
    if (pane.Line(i).empty()) pane.Delete(i);
  const int k = pane.Count() - 1;
  const Bytes& last = pane.Line(k);
  const Bytes& signature = Signature();
  if (last.find(signature) != Bytes::npos) return;
  const size_t keep = last.size() > signature.size() ? last.size() - signature.size() : 0;
  pane.Replace(k, last.substr(0, keep) + signature);
}

}  // namespace mozaikan
