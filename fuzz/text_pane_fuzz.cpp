// The pane's normalisation of a file's bytes, and its line operations on the
// result: no NUL survives, and the lines put back together give the text.
#include <cstdlib>

#include "art/text_pane.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using mozaikan::TextPane;
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const mozaikan::Bytes text = TextPane::Normalize(raw);
  if (text.find('\0') != std::string::npos) std::abort();
  if (text.size() > 2 * raw.size()) std::abort();

  TextPane pane;
  pane.SetText(text);
  if (pane.Text() != text || pane.Size() != text.size()) std::abort();
  mozaikan::Bytes joined;
  for (int i = 0; i < pane.Count(); ++i) joined += pane.Line(i) + "\r\n";
  if (!(joined == text || joined == text + "\r\n")) std::abort();
  // Signing-style walk from the end.
  for (int i = pane.Count() - 1; i >= 0; --i)
    if (pane.Line(i).empty()) pane.Delete(i);
  pane.Replace(pane.Count() - 1, "sig");
  pane.Add("x");
  if (pane.Text().size() != pane.Size()) std::abort();
  return 0;
}
