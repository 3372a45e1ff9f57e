/*
 * Draws the console: a status bar, the log, and an input line with a popup for suggestions and
 * argument help. Keys go to `input_` before the text field is drawn, so the field already shows
 * what they did to the text. A line to run is held back until the popup has been drawn. The log is
 * kept as rows wrapped to the panel's width, which `update_rows` brings up to date in each frame
 * before the visible ones are painted.
 */
#include "gui/frame/console_panel.h"

#include <fmt/format.h>
#include <optext/words.h>

#include "console/help.h"
#include "gui/widgets/widgets.h"
#include "shell/app.h"

namespace quorvane {
namespace {

using Action = ConsoleInput::Action;

// Both the focus test and the text field go by this name, so they must use the same one.
constexpr std::string_view input_field = "command";
constexpr float min_popup_width = 320;
constexpr float input_row_height = ui::theme::control_height + 4;

constexpr std::pair<ui::Key, Action> input_keys[] = {
    {ui::Key::up, Action::Up},       {ui::Key::down, Action::Down},     {ui::Key::tab, Action::Tab},
    {ui::Key::enter, Action::Enter}, {ui::Key::escape, Action::Escape},
};

// In the order of LogLevel.
constexpr ui::Colour level_colours[] = {ui::theme::text, ui::theme::warning, ui::theme::error};

void status_bar(ConsoleLog& log) {
  const ui::Row row(ui::Wrap::no, {10, 0});
  ui::label("Console", ui::style::strong);
  if (const auto errors = std::ranges::count(log.lines(), LogLevel::Error, &LogLine::level)) {
    ui::label(fmt::format("{} error{}", errors, errors == 1 ? "" : "s"),
              ui::style::body.in(ui::theme::error));
  }
  const ui::RightAligned right;
  if (ui::button("Clear", {.small = true, .width = 48})) log.clear();
}

bool suggestion_row(const CommandSpec& command, bool highlighted) {
  const ui::Area area = ui::area(command.name, {ui::available_width(), 18});
  // A negative shrink grows the face by 2 on each side, so the highlight reaches a little beyond
  // the row.
  const ui::Rect face = area.rect.shrunk(-2);
  if (highlighted || area.hovered) {
    ui::paint::fill(face, highlighted ? ui::theme::selection : ui::theme::control,
                    ui::theme::rounding);
  }
  const float y = face.centre().y;
  // The two blanks after the usage are measured with it, and so make the gap before the
  // description, which starts at `usage.right`.
  const ui::Rect usage = ui::paint::text(
      {face.left + 8, y}, ui::anchor::left_centre, command_usage(command) + "  ",
      ui::style::monospace.in(highlighted ? ui::theme::selection_text : ui::theme::text),
      face.width() - 16);
  ui::paint::text({usage.right, y}, ui::anchor::left_centre, command.description,
                  ui::style::weak_monospace, face.right - 8 - usage.right);
  return area.clicked();
}

void argument_help(const CommandSpec& command) {
  ui::label(command_usage(command), ui::style::strong_monospace);
  ui::label(command.description);
  for (const ParamSpec& param : command.params) {
    // An enum parameter lists its words, as in "a|b|c", in place of a kind; a "?" after either
    // marks the parameter as optional.
    const std::string kind = param.kind == ParamKind::Enum ? optext::join(param.words, "|")
                                                           : std::string(kind_word(param.kind));
    ui::label(
        fmt::format("{}  {}{}  {}", param.name, kind, param.required ? "" : "?", param.description),
        ui::style::monospace);
  }
}

}  // namespace

void ConsolePanel::draw(App& app, Host& host) {
  status_bar(app.console_log);
  ui::Rect region = ui::available_rect();
  // Sets the input row's height aside at the bottom. `region.bottom` is then the top edge of that
  // row, and the log gets what is above it.
  region.bottom -= input_row_height;
  {
    const ui::Placed placed({region.left, region.bottom, region.right, region.bottom});
    input_line(app, host);
  }
  region.bottom -= ui::theme::spacing.y;
  const ui::Panel panel("log", region, ui::theme::panel);
  log_view(app.console_log);
}

void ConsolePanel::log_view(const ConsoleLog& log) {
  const ui::ScrollArea scroll("lines", {.stick_to_bottom = true});
  // Must come before `rows_` is tested or counted, since it both adds and drops rows.
  update_rows(log, ui::available_width());
  if (rows_.empty()) {
    ui::label(R"(Ready. Type "help", or start typing for suggestions.)", ui::style::weak_monospace);
    return;
  }
  // Works out the rows in view from one fixed height, which holds because every row is a single
  // wrapped line.
  const ui::VisibleRows visible(rows_.size(), ui::line_height(ui::style::monospace) + 1);
  for (const std::size_t i : visible.range()) {
    const ui::Colour colour = level_colours[static_cast<std::size_t>(rows_[i].level)];
    ui::paint::text(visible.rect(i).top_left(), ui::anchor::top_left, rows_[i].text,
                    ui::style::monospace.in(colour));
  }
}

// Each log line is wrapped once, so that a frame costs only the rows in view.
void ConsolePanel::update_rows(const ConsoleLog& log, float width) {
  // Rows wrapped for another width are useless, so a change of width drops them and sets the count
  // back, which makes the loop below wrap every line still in the log.
  if (std::exchange(wrapped_width_, width) != width) {
    rows_.clear();
    wrapped_lines_ = 0;
  }
  // The number of the oldest line still held, counting from the first ever pushed: with 120 pushed
  // and 100 held it is 20. Rows of lines before it are dropped, and with an empty log it equals
  // `pushed()`, so that all rows go.
  const std::uint64_t oldest = log.pushed() - log.lines().size();
  while (!rows_.empty() && rows_.front().log_line < oldest) rows_.pop_front();
  // Starts at the first line not yet wrapped, or at the oldest one held if some left the log
  // before they were ever wrapped.
  for (std::uint64_t n = std::max(wrapped_lines_, oldest); n < log.pushed(); ++n) {
    const LogLine& line = log.lines()[n - oldest];
    for (std::string& text : ui::wrap_lines(line.text, ui::style::monospace, width)) {
      rows_.push_back({std::move(text), line.level, n});
    }
  }
  wrapped_lines_ = log.pushed();
}

void ConsolePanel::input_line(App& app, Host& host) {
  const ConsoleInput::Commands commands = app.console.commands();
  std::optional<std::string> line;
  for (const auto& [key, action] : input_keys) {
    // The focus is tested first, so that these keys are left to others while the field does not
    // have the keyboard.
    if (ui::has_focus(input_field) && ui::take_key(key)) line = input_.handle_key(action, commands);
  }
  {
    const ui::Row row;
    ui::label(">", ui::style::monospace.in(ui::theme::accent));
    // The request for focus is cleared as it is read, so it acts in one frame only and does not
    // hold the keyboard here.
    const ui::TextFieldOptions options{.hint = "Type a command — ↑/↓ to pick, Tab to complete",
                                       .take_focus = std::exchange(refocus_, false)};
    if (ui::text_field(input_field, input_.text, options).changed) input_.text_changed();
  }
  suggestion_popup(commands, ui::last_rect());
  // Last, because a command may change anything in `app`, while the popup still uses `commands`.
  if (line) app.console.run_line(app, host, *line);
}

void ConsolePanel::suggestion_popup(ConsoleInput::Commands commands, ui::Rect input_row) {
  const std::vector<const CommandSpec*> suggestions = input_.suggestions(commands);
  const CommandSpec* typed = input_.typed_command(commands);
  if (suggestions.empty() && !typed) return;

  // The popup is as wide as the input row but at least `min_popup_width`: a row 200 wide gives one
  // of 320.
  input_row.right = std::max(input_row.right, input_row.left + min_popup_width);
  input_row.top -= 2;
  const ui::Overlay overlay("suggestions", input_row);
  if (typed) argument_help(*typed);
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    // The loop goes through a list made before it, so completing a command here changes the text
    // without disturbing the rows still to be drawn.
    if (suggestion_row(*suggestions[i], i == input_.highlighted())) {
      input_.complete(*suggestions[i]);
      // Gives the keyboard back to the field in the next frame, so that the arguments can be typed
      // right after the click.
      refocus_ = true;
    }
  }
}

}  // namespace quorvane
