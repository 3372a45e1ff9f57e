/*
 * Keeps the state of a command line apart from any drawing. Suggestions and argument help are
 * worked out afresh from `text` on each call, so only the highlighted index, the dismissal and the
 * place in the history have to be kept in step with it. `text_changed` resets those three, and has
 * to follow every edit made from outside. `handle_key` turns a key into a move, a completion or a
 * line to run, which the caller must then run itself.
 */
#include "gui/frame/console_input.h"

#include <optext/words.h>

#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

struct FirstWord {
  std::string_view word;
  bool finished = false;  // White space follows it.
};

// The word counts as finished once anything follows it: "help" equals the text without its leading
// blanks, so it is unfinished, while "help " differs from it.
FirstWord first_word(std::string_view text) {
  const std::vector<std::string_view> words = optext::split_words(text);
  if (words.empty()) return {};
  return {words.front(), words.front() != optext::trim_start(text)};
}

// The word lower-cased as far as matching ASCII names needs. Of the letters outside ASCII only the
// Kelvin sign lower-cases into it; U+0130 becomes i and a combining dot, which no name holds.
std::string lowercase_for_names(std::string_view word) {
  constexpr std::string_view kelvin = "\u212A";
  std::string lower(word);
  for (auto at = lower.find(kelvin); at != std::string::npos; at = lower.find(kelvin, at)) {
    lower.replace(at, kelvin.size(), "k");
  }
  return ascii_lowercase(lower);
}

}  // namespace

void ConsoleInput::text_changed() {
  history_position_.reset();
  cursor_ = 0;
  dismissed_ = false;
}

std::vector<const CommandSpec*> ConsoleInput::suggestions(Commands commands) const {
  const FirstWord typed = first_word(text);
  std::vector<const CommandSpec*> found;
  if (dismissed_ || typed.word.empty() || typed.finished) return found;

  const std::string word = lowercase_for_names(typed.word);
  for (const CommandSpec& command : commands) {
    if (command.name.find(word) != std::string_view::npos) found.push_back(&command);
  }
  // Stable, so commands keep their given order within both groups. It must come before the cut to
  // `max_suggestions`, or a command that begins with the word could be dropped in favour of one
  // that only contains it.
  std::ranges::stable_partition(found,
                                [&](auto* command) { return command->name.starts_with(word); });
  if (found.size() > max_suggestions) found.resize(max_suggestions);
  return found;
}

const CommandSpec* ConsoleInput::typed_command(Commands commands) const {
  const FirstWord typed = first_word(text);
  return typed.finished && !dismissed_ ? find_command(commands, typed.word) : nullptr;
}

void ConsoleInput::complete(const CommandSpec& command) {
  text = std::string(command.name) + " ";
  text_changed();
}

std::optional<std::string> ConsoleInput::handle_key(Action action, Commands commands) {
  const std::vector<const CommandSpec*> offered = suggestions(commands);
  // Null when nothing is offered, which every case below has to allow for.
  const CommandSpec* chosen = cursor_ < offered.size() ? offered[cursor_] : nullptr;
  // A recalled line of one word has suggestions too; they must not trap the browsing.
  const bool arrows_choose = chosen && !history_position_;
  switch (action) {
    case Action::Up:
      if (!arrows_choose) {
        browse_back();
      } else if (cursor_ > 0) {
        --cursor_;
      }
      break;
    case Action::Down:
      if (!arrows_choose) {
        browse_forward();
      } else if (cursor_ + 1 < offered.size()) {
        ++cursor_;
      }
      break;
    case Action::Tab:
      if (chosen) complete(*chosen);
      break;
    case Action::Enter:
      // A name typed in full runs at once. Otherwise Enter only completes the name; the blank
      // added by `complete` ends the suggestions, so the next Enter submits.
      if (!chosen || chosen->name == first_word(text).word) return submit();
      complete(*chosen);
      break;
    // Only hides what is showing, and the hiding lasts until `text_changed`.
    case Action::Escape: dismissed_ |= chosen || typed_command(commands); break;
  }
  return std::nullopt;
}

void ConsoleInput::browse_back() {
  if (history_.empty()) return;
  // Only the first step back saves the typed text; later steps would overwrite it with a recalled
  // line.
  if (!history_position_) saved_text_ = text;
  // With three entries the first step gives max(3, 1) - 1 = 2, the newest. At 0 it gives max(0, 1)
  // - 1 = 0, so browsing stops at the oldest instead of wrapping round.
  history_position_ = std::max<std::size_t>(history_position_.value_or(history_.size()), 1) - 1;
  text = history_[*history_position_];
  cursor_ = 0;
}

void ConsoleInput::browse_forward() {
  if (!history_position_) return;
  // With three entries, a step on from 2 reaches 3, which is past the newest: browsing ends and
  // the saved text comes back.
  if (++*history_position_ < history_.size()) {
    text = history_[*history_position_];
  } else {
    history_position_.reset();
    text = std::exchange(saved_text_, {});
  }
}

std::optional<std::string> ConsoleInput::submit() {
  std::string line(optext::trim(text));
  if (line.empty()) return std::nullopt;
  // A line run several times in a row is stored once, so that Up does not have to step through the
  // copies.
  if (history_.empty() || history_.back() != line) history_.push_back(line);
  text.clear();
  saved_text_.clear();
  // Ends browsing too, so the next Up starts from the newest entry.
  text_changed();
  return line;
}

}  // namespace quorvane
