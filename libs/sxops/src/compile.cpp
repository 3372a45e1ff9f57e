// Judges a document's lines together, in one pass, and builds its bank.
#include <optext/live_lines.h>
#include <optext/problems.h>
#include <optext/utf8.h>
#include <sxops/bank.h>

#include <algorithm>
#include <map>

#include "problem_list.h"
#include "song.h"

namespace sxops {
namespace {

using optext::fail;

// Rendering and flattening recurse this deep at most.
constexpr std::size_t max_depth = 256;

enum class BlockKind { Group, Pattern };

// What compilation knows of a named block.
struct Block {
  BlockKind kind;
  std::size_t index;      // into the bank's groups or patterns
  // A block that places or plays nothing has depth 0, and one that places it has depth 1.
  std::size_t depth = 0;  // one more than the deepest block that it places or plays
  std::size_t notes = 0;  // those that a group's places play, at every depth
};

std::string_view noun(BlockKind kind) { return kind == BlockKind::Group ? "group" : "pattern"; }

// Each `add` takes one line. A refused line changes nothing.
class Compiler {
 public:
  void compile_line(std::size_t index, const DocLine& line) {
    // Set before anything else, since the `add` overloads stamp it on the steps, rows, blocks and
    // faders that they make.
    line_ = index;
    // This return must come before the op is dereferenced below: a line with a problem is not
    // compiled.
    if (const std::string* problem = line.problem()) return problems_.add(index, *problem);
    Result<void> added = std::visit([this](const auto& op) { return add(op); }, *line.op());
    if (!added) problems_.add(index, std::move(added.error()));
  }

  // Moves the problems and the bank out, so the compiler is spent afterwards; hence the call on an
  // rvalue.
  Bank finish(bool whole_document) && {
    // The open group is recorded for a partial document too. The missing brace is a problem only
    // when the whole document was read, as it may otherwise stand further down.
    if (inside(BlockKind::Group)) bank_.open_group = open_->index;
    if (open_ && whole_document) {
      const auto report = [&](const auto& block) {
        problems_.add(block.line,
                      optext::format("{} {} has no closing }}", noun(open_->kind), block.name));
      };
      inside(BlockKind::Group) ? report(sound()) : report(pattern());
    }
    // Last, so that a fader may stand above its group.
    for (const auto& [name, fader] : faders_) {
      if (auto set = set_fader(name, fader); !set) {
        // The problem goes to the fader's own line, because `line_` has moved on to the last line
        // compiled.
        problems_.add(fader.line, std::move(set.error()));
      }
    }
    bank_.problems = std::move(problems_).take();
    return std::move(bank_);
  }

 private:
  bool inside(BlockKind kind) const { return open_ && open_->kind == kind; }
  // The open group, or the top level if nothing is open. No pattern may be open here, because its
  // index counts patterns and would pick an unrelated group.
  Group& sound() { return open_ ? bank_.groups[open_->index] : bank_.top; }
  Pattern& pattern() { return bank_.patterns[open_->index]; }
  // With 4 rows to a beat at 120 beats a minute this is 60 / 480, or 0.125 seconds.
  double seconds_per_row() const { return 60.0 / (static_cast<double>(tempo_.rows) * tempo_.bpm); }

  Result<void> require_sound() const {
    if (inside(BlockKind::Pattern)) return fail("only rows and play go in a pattern");
    return {};
  }

  // A block is entered in the map when it opens, so names resolve only to blocks begun on earlier
  // lines. That rules out cycles, except for a block that names itself while still open, which is
  // refused separately.
  Result<const Block*> find(BlockKind kind, const std::string& name) const {
    const auto found = blocks_.find(name);
    if (found == blocks_.end() || found->second.kind != kind) {
      return fail("no {} named \"{}\" above this line", noun(kind), name);
    }
    if (&found->second == open_) return fail("{} \"{}\" cannot play itself", noun(kind), name);
    return &found->second;
  }

  // `index` is the place that the block is about to take in its list, so callers pass the list's
  // size and push the block only once this has succeeded. Otherwise the index and the list would
  // disagree.
  Result<void> open(BlockKind kind, const std::string& name, std::size_t index) {
    if (open_) {
      return fail("groups and patterns do not nest: close the {} before with }}",
                  noun(open_->kind));
    }
    const auto [entry, is_new] = blocks_.emplace(name, Block{kind, index});
    if (!is_new) return fail("\"{}\" is already defined", name);
    open_ = &entry->second;
    return {};
  }

  // The generators, shapers and effects.
  Result<void> add(const auto& op) {
    // Ops with an `add` of their own never get here, because a plain overload wins over this
    // template.
    OPTEXT_CHECK(require_sound());
    sound().steps.push_back({line_, Op(op)});
    return {};
  }

  Result<void> add(const op::Version& op) {
    if (op.version == format_version) return {};
    return fail("this is SXOP version {}; this reader knows version {}", op.version,
                format_version);
  }

  Result<void> add(const op::Tempo& op) {
    if (open_) return fail("tempo belongs at the top level");
    // Holds for the patterns and songs below. A pattern stores its seconds per row when it opens,
    // so a later tempo does not change it.
    tempo_ = op;
    return {};
  }

  Result<void> add(const op::Hold& op) {
    OPTEXT_CHECK(require_sound());
    sound().hold = op.seconds;
    return {};
  }

  Result<void> add(const op::Group& op) {
    OPTEXT_CHECK(open(BlockKind::Group, op.name, bank_.groups.size()));
    bank_.groups.push_back({.name = op.name, .line = line_});
    return {};
  }

  Result<void> add(const op::Pattern& op) {
    OPTEXT_CHECK(open(BlockKind::Pattern, op.name, bank_.patterns.size()));
    bank_.patterns.push_back({.name = op.name,
                              .line = line_,
                              .seconds_per_row = seconds_per_row(),
                              .row_count = op.rows});
    return {};
  }

  Result<void> add(const op::End&) {
    if (!open_) return fail("}} without a group or pattern");
    open_ = nullptr;
    return {};
  }

  Result<void> add(const op::Place& op) {
    OPTEXT_CHECK(require_sound());
    OPTEXT_TRY(const Block* placed, find(BlockKind::Group, op.name));
    // Only a place inside a group adds depth. A group of depth 255 can still go into another,
    // which then has depth 256; that one can be placed at the top level but not in a further
    // group.
    if (open_ && placed->depth >= max_depth) {
      return fail("places nest at most {} deep", max_depth);
    }
    // The placed group counts as one note besides those it plays itself: a group with 3 notes adds
    // 4. This is the last step that can refuse the line, so the changes below it are never left
    // half made.
    OPTEXT_CHECK(play_notes(1 + placed->notes));
    if (open_) open_->depth = std::max(open_->depth, placed->depth + 1);
    sound().steps.push_back({line_, Placement{placed->index, op}});
    return {};
  }

  // Counts the notes that the open sound plays, at every depth. The top level is held to the
  // same limit as a group, or a few places of a large group would get round it.
  Result<void> play_notes(std::size_t more) {
    std::size_t& notes = open_ ? open_->notes : top_notes_;
    // `notes` never exceeds the limit, so this subtraction cannot wrap.
    if (more > max_notes - notes) {
      if (!open_) return fail("the top level plays more than {} notes", max_notes);
      return fail("group \"{}\" plays more than {} notes", sound().name, max_notes);
    }
    notes += more;
    return {};
  }

  // The notes that the instruments of a song place, besides the song's own.
  std::size_t notes_placed_by(const Song& song) const {
    std::size_t notes = 0;
    for (const NoteEvent& event : song.events) {
      // An event holds an index into the groups while the counts are kept by name, so the group's
      // name leads back to its block. Ten events on an instrument that places 2 notes add 20.
      notes += blocks_.at(bank_.groups[event.instrument].name).notes;
    }
    return notes;
  }

  Result<void> add(const op::Play& op) {
    if (!inside(BlockKind::Pattern)) {
      return fail("play belongs in a pattern (a sound is mixed in with place)");
    }
    OPTEXT_TRY(const Block* played, find(BlockKind::Pattern, op.name));
    if (op.at >= pattern().row_count) {
      return fail("play at row {} is past the pattern's last ({})", op.at, pattern().row_count - 1);
    }
    if (played->depth >= max_depth) return fail("phrases nest at most {} deep", max_depth);
    open_->depth = std::max(open_->depth, played->depth + 1);
    // Without a spacing of its own, the phrase repeats at the length of the pattern it plays: a
    // 16-row pattern gets a spacing of 16.
    const std::uint32_t every = op.every.value_or(bank_.patterns[played->index].row_count);
    pattern().phrases.push_back({line_, played->index, op.at, op.times, every, op.pitch, op.gain});
    return {};
  }

  Result<void> add(const op::Row& op) {
    if (!inside(BlockKind::Pattern)) return fail("a row belongs in a pattern");
    Pattern& target = pattern();
    if (op.row >= target.row_count) {
      return fail("row {} is past the pattern's last ({})", op.row, target.row_count - 1);
    }
    // Rows may be written in any order but are kept sorted and unique. The one search finds both a
    // duplicate and the place to insert: with rows 0 and 8 present, row 4 gives the position of 8.
    const auto place = std::ranges::lower_bound(target.rows, op.row, {}, &PatternRow::row);
    if (place != target.rows.end() && place->row == op.row) {
      return fail("row {} is already written", op.row);
    }

    // The row is built apart from the pattern, because any of its cells may name an unknown
    // instrument, and a refused line must leave the pattern as it was.
    PatternRow row{line_, op.row};
    for (const Cell& cell : op.cells) {
      OPTEXT_TRY(row.cells.emplace_back(), resolve(cell));
    }
    // The pattern is as wide as its widest row.
    target.channels = std::max(target.channels, row.cells.size());
    target.rows.insert(place, std::move(row));
    return {};
  }

  Result<RowCell> resolve(const Cell& cell) const {
    // A cell without a volume plays at full volume. The division scales `max_volume` to 1.
    RowCell resolved{.volume = cell.volume.value_or(max_volume) / float{max_volume},
                     .kind = cell.note.kind,
                     .note = cell.note.number};
    if (cell.instrument) {
      OPTEXT_TRY(const Block* group, find(BlockKind::Group, *cell.instrument));
      resolved.instrument = group->index;
    }
    return resolved;
  }

  Result<void> add(const op::Fader& op) {
    if (open_) return fail("fader belongs at the top level, with the mix");
    faders_.emplace_back(op.name, Fader{op.strip, line_});
    return {};
  }

  Result<void> set_fader(const std::string& name, const Fader& fader) {
    const auto found = blocks_.find(name);
    if (found == blocks_.end() || found->second.kind != BlockKind::Group) {
      return fail("no sound named \"{}\" for this fader", name);
    }
    std::optional<Fader>& slot = bank_.groups[found->second.index].fader;
    // Faders are set in document order, so the first one for a group stays and later ones are
    // refused. Lines are counted from 0 here and from 1 in messages, hence the added 1.
    if (slot) return fail("{} already has a fader, on line {}", name, slot->line + 1);
    slot = fader;
    return {};
  }

  Result<void> add(const op::Bus& op) {
    if (open_) return fail("bus belongs at the top level, with the mix");
    // The slot is the index of the bus's type in the variant, so there is one bus of each type,
    // and a later line replaces an earlier one.
    bank_.buses[op.settings.index()] = op.settings;
    bank_.bus_lines[op.settings.index()] = line_;
    return {};
  }

  Result<void> add(const op::Song& op) {
    if (open_) return fail("song belongs at the top level");
    std::vector<std::size_t> order;
    for (const std::string& name : op.patterns) {
      OPTEXT_TRY(const Block* block, find(BlockKind::Pattern, name));
      order.push_back(block->index);
    }
    OPTEXT_TRY(FlatSong flat,
               flatten_song(bank_.patterns, order, op.loop, seconds_per_row(), song_cells_));
    // The song's cells, problems and step are taken over only after this check, so a refused song
    // leaves no trace in the totals.
    OPTEXT_CHECK(play_notes(notes_placed_by(flat.song)));
    // Assigned, not added: `flatten_song` is given the count so far and must return the new total.
    song_cells_ = flat.cells;
    problems_.add_all(flat.problems);
    // The song is shared and constant, so copies of the step refer to the same one.
    bank_.top.steps.push_back({line_, std::make_shared<const Song>(std::move(flat.song))});
    return {};
  }

  Bank bank_;
  ProblemList problems_;
  std::map<std::string, Block> blocks_;  // groups and patterns share one set of names
  // Points into `blocks_`, which works because a `std::map` does not move its entries when others
  // are added.
  Block* open_ = nullptr;                // null at the top level
  op::Tempo tempo_;
  std::size_t song_cells_ = 0;
  std::size_t top_notes_ = 0;  // those that the top level's places and songs' instruments play
  std::vector<std::pair<std::string, Fader>> faders_;
  std::size_t line_ = 0;
};

}  // namespace

Bank compile(const Document& document, std::size_t up_to) {
  Compiler compiler;
  optext::for_each_live_line(document, up_to, [&](std::size_t index, const DocLine& line) {
    compiler.compile_line(index, line);
  });
  // A limit at or past the last line counts as the whole document, which turns on the check for a
  // missing closing brace.
  return std::move(compiler).finish(up_to >= document.lines.size());
}

// `compile` gives a bank even for a faulty document, with the problems listed in it. Here any such
// problem makes the whole result an error.
Result<Bank> compile_checked(const Document& document) {
  Bank bank = compile(document);
  OPTEXT_CHECK(optext::require_no_problems(bank.problems));
  return bank;
}

Result<Bank> compile_str(std::string_view text) {
  if (!optext::is_utf8(text)) return fail("the text is not UTF-8");
  return compile_checked(Document::parse(text));
}

}  // namespace sxops
