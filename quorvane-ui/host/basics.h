// The few names that every part of the editor uses.
#pragma once

#include <optext/bytes.h>
#include <optext/result.h>

#include <string>
#include <string_view>

namespace quorvane {

using optext::as_bytes;
using optext::as_text;
using optext::Bytes;
using optext::fail;
using optext::Result;
using ByteSpan = optext::ByteView;

inline constexpr std::string_view program_version = "0.12.0";

inline std::string ascii_lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace quorvane
