// .pxob, the form in which a picture ships: the ops that run, as bytes.
#pragma once

#include <optext/bytes.h>
#include <pxops/document.h>

#include <string_view>

namespace pxops {

inline constexpr std::string_view pxob_magic = "PXO\x01";

inline bool is_pxob(optext::ByteView bytes) {
  return optext::as_text(bytes).starts_with(pxob_magic);
}

// Refuses a document that has problems. What it writes renders to the same picture, regions and
// field; comments, lines that are off and the names of colours and groups are dropped.
Result<optext::Bytes> write_pxob(const Document& document);
// The same, for a caller that holds the document's render already: `render` is `document.render()`.
Result<optext::Bytes> write_pxob(const Document& document, const Render& render);

// Safe on untrusted bytes: time and memory grow in proportion to their length. Only their
// structure is checked, so the document may still have problems when rendered. Its colours are
// named c0, c1, … and its groups g0, g1, …
Result<Document> read_pxob(optext::ByteView bytes);

}  // namespace pxops
