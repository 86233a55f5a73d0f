#include "art/signing.h"

#include "art/text_pane.h"

namespace mozaikan {

const Bytes& Signature() {
  // Its CP932 bytes as they are, so that signing needs no converter.
  static const Bytes signature = "\x81\x96\x89\xE0\x91\x90\x89\xE6\x8E\xC9";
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
