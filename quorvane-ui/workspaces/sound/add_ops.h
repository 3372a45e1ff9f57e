// What the sound workspace's add menus insert.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "documents/sound_document.h"
#include "workspaces/op_template.h"

namespace quorvane {

extern const std::array<OpTemplate, 9> sound_sources;
extern const std::array<OpTemplate, 14> sound_shapers;
extern const std::array<OpTemplate, 5> sound_effects;

// An empty block under a name that the document does not use yet.
std::string new_group_text(const SoundDocument& document);
std::string new_pattern_text(const SoundDocument& document);

// Every pattern in order, looping.
std::string song_text(const sxops::Bank& bank);

// Inserts a line or a block at the insertion line, also where the language refuses it, and selects
// its first line.
void add_sound_op(SoundDocument& document, std::string_view text);

}  // namespace quorvane
