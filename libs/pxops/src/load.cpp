/*
 * Turns bytes or text into a finished image: read_document picks the format, the document is
 * rendered, and a render with problems becomes a failure instead of a partial picture.
 */
#include <optext/utf8.h>
#include <pxops/binary.h>
#include <pxops/load.h>

namespace pxops {
namespace {

Result<Document> read_document(optext::ByteView bytes) {
  // Tested first, because binary data need not pass as UTF-8.
  if (is_pxob(bytes)) return read_pxob(bytes);
  const std::string_view text = optext::as_text(bytes);
  if (!optext::is_utf8(text)) return optext::fail("neither .pxob nor UTF-8 .pxop text");
  return Document::parse(text);
}

}  // namespace

Result<Render> load_render(optext::ByteView bytes) {
  OPTEXT_TRY(const Document document, read_document(bytes));
  Render render = document.render();
  if (!render.problems.empty()) return optext::Failure(render.problems.front().text());
  return render;
}

Result<Asset> load(optext::ByteView bytes) {
  OPTEXT_TRY(const Render render, load_render(bytes));
  return Asset{render.shipped_image(), render.shipped_regions()};
}

Result<Image, std::vector<LineError>> render_text(std::string_view text) {
  Render render = Document::parse(text).render();
  // Hands over the whole list, where load_render keeps just the first problem's text.
  if (!render.problems.empty()) return tl::make_unexpected(std::move(render.problems));
  return render.shipped_image();
}

}  // namespace pxops
