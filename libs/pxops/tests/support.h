// Shorthands for the tests of the pixel library.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pxops/render.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pxops {

using Texts = std::vector<std::string>;

// A document with `;` between its lines.
inline Document document_of(std::string lines) {
  std::ranges::replace(lines, ';', '\n');
  return Document::parse(lines);
}

inline Render render_of(const std::string& lines) { return document_of(lines).render(); }

inline Texts problems_of(const Render& render) {
  Texts texts;
  for (const LineError& problem : render.problems) texts.push_back(problem.text());
  return texts;
}

// The canvas as a digit for each palette index, with `.` for index 0 and a blank between rows.
inline std::string picture_of(const Render& render) {
  std::string picture;
  for (size_t i = 0; i < render.image.pixels.size(); ++i) {
    if (i > 0 && i % render.image.width == 0) picture += ' ';
    picture += ".123456789abcdef"[render.image.pixels[i]];
  }
  return picture;
}

inline std::string repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

}  // namespace pxops
