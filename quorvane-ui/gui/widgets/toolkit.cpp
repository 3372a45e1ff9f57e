/*
 * Turns queued events into frames of Dear ImGui and decides when a frame is worth showing. `push`
 * only queues; `frame` feeds in the events that can share a frame, draws the contents and hashes
 * the resulting draw data. The hash tells whether another frame should follow and, against the one
 * last rendered, whether `render` has anything new to show. State lives in one `Context`, which
 * the rest of the widget layer reaches through `context()` while a `Toolkit` exists.
 */
#include "gui/widgets/toolkit.h"

#include <GL/gl.h>
#include <imgui/backends/imgui_impl_opengl3.h>
#include <optext/overloaded.h>

#include <span>
#include <stdexcept>

#include "gui/widgets/internal/context.h"
#include "gui/widgets/internal/style.h"

namespace quorvane::ui {
namespace {

// A layout that keeps changing is shown after this many attempts all the same.
constexpr int max_unsettled_frames = 4;
constexpr double follow_up_seconds = 1.0 / 60;
// Dear ImGui takes this position to mean that there is no pointer.
const ImVec2 nowhere{-FLT_MAX, -FLT_MAX};

// Set by the constructor and cleared by the destructor. The clipboard callbacks are plain function
// pointers that can capture nothing, so they find their state here.
Context* current = nullptr;

// Tab, Space and Escape are left out: the toolkit would navigate with them, or revert a field.
constexpr std::pair<ImGuiKey, Key> field_keys[] = {
    {ImGuiKey_LeftArrow, Key::left}, {ImGuiKey_RightArrow, Key::right},
    {ImGuiKey_UpArrow, Key::up},     {ImGuiKey_DownArrow, Key::down},
    {ImGuiKey_Home, Key::home},      {ImGuiKey_End, Key::end},
    {ImGuiKey_Insert, Key::insert},  {ImGuiKey_Delete, Key::del},
    {ImGuiKey_Enter, Key::enter},    {ImGuiKey_Backspace, Key::backspace},
    {ImGuiKey_A, key('A')},          {ImGuiKey_C, key('C')},
    {ImGuiKey_V, key('V')},          {ImGuiKey_X, key('X')},
    {ImGuiKey_Y, key('Y')},          {ImGuiKey_Z, key('Z')},
};

void configure(ImGuiIO& io) {
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigInputTextCursorBlink = false;  // Blinking would keep an idle window drawing.
  io.ConfigWindowsMoveFromTitleBarOnly = true;
  io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
  io.MouseDoubleClickTime = 0.4f;
  // Dear ImGui looks its own keys up in `KeysDown` through this map, so `Key` values serve
  // directly as indices there.
  for (const auto& [role, mapped] : field_keys) io.KeyMap[role] = static_cast<int>(mapped);
  io.GetClipboardTextFn = [](void*) {
    // The caller reads the returned pointer after this function has ended, so the text has to be
    // kept in the context.
    current->pasted = current->fonts.stand_ins().hide(current->clipboard.read());
    return current->pasted.c_str();
  };
  io.SetClipboardTextFn = [](void*, const char* text) {
    current->clipboard.write(current->fonts.stand_ins().restore(text));
  };
}

void apply(const Event& event, Context& ui, ImGuiIO& io) {
  std::visit(
      optext::Overloaded{
          [&](const PointerMoved& e) { io.MousePos = e.position ? native(*e.position) : nowhere; },
          [&](const ButtonChanged& e) { io.MouseDown[static_cast<int>(e.button)] = e.down; },
          [&](const WheelTurned& e) {
            io.MouseWheelH += e.steps.x;
            io.MouseWheel += e.steps.y;
          },
          [&](const KeyChanged& e) {
            const auto index = static_cast<std::size_t>(e.key);
            ui.keys_down[index] = e.down;
            // A release needs no change to `io.KeysDown`, since `take_input` clears that array
            // before each frame's events. `ui.keys_down` is what remembers a key as held across
            // frames.
            if (!e.down) return;
            ui.key_presses.push_back(e.key);
            // The toolkit sees each press, and each repeat, as a key held for one frame.
            io.KeysDown[index] = true;
            // A negative duration makes `NewFrame` count the key as newly pressed, even if it was
            // also down in the frame before, as it is when a key repeats.
            io.KeysDownDuration[index] = -1;
          },
          [&](const ModifiersChanged& e) {
            io.KeyCtrl = e.modifiers.ctrl;
            io.KeyShift = e.modifiers.shift;
            io.KeyAlt = e.modifiers.alt;
          },
          [&](const TextTyped& e) {
            io.AddInputCharactersUTF8(ui.fonts.stand_ins().hide(e.text).c_str());
          },
          [&](const FocusLost&) {
            // Keys let go while another window has the keyboard may never be reported here, so
            // they all count as released now.
            ui.keys_down.reset();
            io.KeyCtrl = io.KeyShift = io.KeyAlt = false;
          },
      },
      event);
}

bool is_key_press(const Event& event) {
  const auto* change = std::get_if<KeyChanged>(&event);
  return change && change->down;
}

// Whether `next` can share a frame with `taken`, the event before it.
bool joins(const Event& taken, const Event& next) {
  // A press takes along only the text it typed. Typing "ab" as press, text, press, text therefore
  // needs two frames, one for each letter.
  if (is_key_press(taken)) return std::holds_alternative<TextTyped>(next);
  // Moves in a row merge and the last position wins. A click after them waits for the next frame,
  // so that it meets widgets that have already seen the pointer there.
  if (std::holds_alternative<PointerMoved>(taken)) {
    return std::holds_alternative<PointerMoved>(next);
  }
  // Releases and modifier changes can be followed by anything, so Ctrl and the key pressed with it
  // arrive together. A button, the wheel, typed text or a loss of focus ends the frame.
  return std::holds_alternative<KeyChanged>(taken) ||
         std::holds_alternative<ModifiersChanged>(taken);
}

// Gives whether there was any input.
bool take_input(Context& ui, ImGuiIO& io) {
  ui.key_presses.clear();
  std::ranges::fill(io.KeysDown, false);
  const bool any = !ui.events.empty();
  while (!ui.events.empty()) {
    const Event event = std::move(ui.events.front());
    ui.events.pop_front();
    apply(event, ui, io);
    // Tested only after an event has been applied, so a frame with a queue takes at least one. The
    // rest stay queued in order.
    if (!ui.events.empty() && !joins(event, ui.events.front())) break;
  }
  return any;
}

void reset_for_frame(Context& ui) {
  ui.cursor = Cursor::arrow;
  ui.next_frame_after.reset();
  // Holds until something drawn in this frame says otherwise.
  ui.settled = true;
  ui.id_uses.clear();
  // What was not drawn keeps the size it last had, so that it comes back at that size: the panels
  // of another workspace are laid out right at once, and a list's scroll is not bounded by a
  // height that its bottom bar has yet to take from it.
  for (const auto& [id, size] : ui.sizes) ui.last_sizes.insert_or_assign(id, size);
  ui.sizes.clear();
  ui.tooltip.clear();
  // Last frame's field is kept for comparison, while this frame starts with none.
  ui.previous_focused_field = std::exchange(ui.focused_field, 0);
}

void draw_root(Vec2 size, const std::function<void()>& contents) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(native(size));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin("##root", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  // `Begin` has already read both values. Popping them before the contents gives windows opened
  // inside the usual padding and border again.
  ImGui::PopStyleVar(2);
  begin_content();
  contents();
  end_content();
  ImGui::End();
}

Cursor toolkit_cursor() {
  switch (ImGui::GetMouseCursor()) {
    case ImGuiMouseCursor_TextInput: return Cursor::text;
    case ImGuiMouseCursor_ResizeEW: return Cursor::resize_horizontal;
    case ImGuiMouseCursor_ResizeNS: return Cursor::resize_vertical;
    case ImGuiMouseCursor_ResizeNESW:
    case ImGuiMouseCursor_ResizeNWSE: return Cursor::resize_diagonal;
    default: return Cursor::arrow;
  }
}

// Starts from the upload count because a texture uploaded again keeps its name and may be drawn
// with the same vertices, which alone would hash as before.
std::size_t digest(const ImDrawData& data, std::uint64_t uploads) {
  std::size_t sum = uploads;
  const auto add = [&](const void* bytes, std::size_t size) {
    sum = sum * 31 + std::hash<std::string_view>{}({static_cast<const char*>(bytes), size});
  };
  add(&data.DisplaySize, sizeof data.DisplaySize);
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    add(list->VtxBuffer.Data, list->VtxBuffer.size_in_bytes());
    for (const ImDrawCmd& command : list->CmdBuffer) {
      add(&command.ClipRect, sizeof command.ClipRect);
      add(&command.TextureId, sizeof command.TextureId);
    }
  }
  return sum;
}

}  // namespace

Context& context() { return *current; }

Toolkit::Toolkit(float pixels_per_point, Clipboard clipboard) {
  ImGui::CreateContext();
  context_ = std::make_unique<Context>(pixels_per_point, std::move(clipboard));
  current = context_.get();
  ImGuiIO& io = ImGui::GetIO();
  configure(io);
  apply_theme();
  if (!ImGui_ImplOpenGL3_Init("#version 150") || !ImGui_ImplOpenGL3_CreateDeviceObjects()) {
    throw std::runtime_error("the OpenGL renderer did not start");
  }
  // Drops the font pixels held in main memory, so it must come after the device objects are
  // created, which copies them to the graphics card.
  io.Fonts->ClearTexData();
  io.FontDefault = context_->fonts.font(style::body);
  // Layout is in points; this scale makes the renderer cover the real pixels, two for each point
  // at 2.
  io.DisplayFramebufferScale = {pixels_per_point, pixels_per_point};
}

Toolkit::~Toolkit() {
  // The OpenGL objects go first, then the renderer, which still needs Dear ImGui's context to shut
  // down. `context_` itself is freed after this body.
  glDeleteTextures(1, &context_->checker_texture);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
  current = nullptr;
}

void Toolkit::push(Event event) { context_->events.push_back(std::move(event)); }

bool Toolkit::has_queued_events() const { return !context_->events.empty(); }

void Toolkit::frame(double time, Vec2 size, const std::function<void()>& contents) {
  Context& ui = *context_;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = native(size);
  // Dear ImGui requires time to move forward, so an equal or earlier `time` counts as a
  // microsecond.
  io.DeltaTime = std::max(static_cast<float>(time - ui.time), 1e-6f);
  ui.time = time;
  reset_for_frame(ui);
  // Must precede `NewFrame`, which works out clicks and key presses from the state set here.
  const bool had_input = take_input(ui, io);

  ImGui::NewFrame();
  const int open_popups = GImGui->OpenPopupStack.Size;
  // Escape closes just the innermost popup, and only when no field has a claim on the keyboard.
  // With three open, the level passed is 2, which leaves two. The id is read first, as closing
  // shortens the stack.
  if (open_popups > 0 && !wants_keyboard() && take_key(Key::escape)) {
    ui.escaped_submenu = GImGui->OpenPopupStack[open_popups - 1].PopupId;
    ImGui::ClosePopupToLevel(open_popups - 1, true);
  }
  draw_root(size, contents);
  // Comes after the contents, so that a widget can use Escape before it takes the keyboard from
  // the active field.
  if (wants_keyboard() && take_key(Key::escape)) ImGui::ClearActiveID();
  paint_tooltip();
  ImGui::Render();

  // A cursor chosen by a widget wins over Dear ImGui's own.
  if (ui.cursor == Cursor::arrow) ui.cursor = toolkit_cursor();
  ui.unsettled_frames = ui.settled ? 0 : ui.unsettled_frames + 1;
  const std::size_t before =
      std::exchange(ui.frame_digest, digest(*ImGui::GetDrawData(), ui.uploads));
  // What a widget changes, those drawn before it show only in the next frame. So frames go on
  // until one looks like the last.
  if (had_input || !ui.settled || !ui.events.empty()) request_frame();
  if (before != ui.frame_digest) request_frame(follow_up_seconds);
}

std::optional<double> Toolkit::next_frame_after() const { return context_->next_frame_after; }

Cursor Toolkit::cursor() const { return context_->cursor; }

// A count of 0 is settled, 1 to 3 are not, and 4 is again. A layout that never comes to rest is
// thus shown every fourth frame.
bool Toolkit::settled() const { return context_->unsettled_frames % max_unsettled_frames == 0; }

bool Toolkit::needs_rendering() const {
  return settled() && context_->frame_digest != context_->rendered_digest;
}

void Toolkit::render() {
  const ImVec4 background = native(theme::backdrop);
  glClearColor(background.x, background.y, background.z, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Draws what the last `frame` left behind, which stays valid until the next one begins. It can
  // be repeated without laying anything out.
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  context_->rendered_digest = context_->frame_digest;
}

std::string_view toolkit_version() { return ImGui::GetVersion(); }

}  // namespace quorvane::ui
