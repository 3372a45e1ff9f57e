// sound.*: playback and the mix, whichever workspace shows.
#include <optext/numbers.h>
#include <optext/words.h>

#include <algorithm>
#include <array>

#include "commands/groups.h"
#include "shell/app.h"
#include "workspaces/sound/playback.h"
#include "workspaces/sound/renders.h"

namespace quorvane {
namespace {

std::string strip_line(const sxops::Group& group, const MixerState& mixer) {
  const sxops::Strip strip = strip_of(group);
  // The name is padded to 20 places and the level to 8, so the columns of successive strips line
  // up. A longer name is not cut and pushes its own line to the right.
  std::string line =
      fmt::format("{:<20} {:>8}  pan {:+.2f}  reverb {:.2f} echo {:.2f} chorus {:.2f}", group.name,
                  level_text(strip), strip.pan, strip.reverb, strip.echo, strip.chorus);
  // Pitch is shown only when the strip moves it. The plus is added by hand so that a rise reads as
  // +3 beside a fall of -2.
  if (strip.pitch != 0.0f) {
    line += fmt::format("  pitch {}{}", strip.pitch > 0.0f ? "+" : "",
                        optext::number_text(strip.pitch));
  }
  // Being heard is the mixer's answer, from muting and soloing, and is separate from the level in
  // the strip.
  if (!mixer.is_heard(group.name)) line += "  (not heard)";
  return line;
}

// The mixer, fader, mute and solo commands all reply with this listing, so the caller sees the
// whole mix as it stands after the change.
CommandReply mixer_listing(const SoundWorkspace& sound) {
  const sxops::Bank& bank = sound.document.result();
  std::string listing;
  // mixed_sounds gives indices into the bank's groups, not the groups themselves.
  for (const std::size_t group : bank.mixed_sounds()) {
    listing += strip_line(bank.groups[group], sound.mixer) + '\n';
  }
  std::vector<std::string> buses;
  // Each bus is wrapped in an op and formatted by it, so the shared effects read the way op lines
  // are written.
  for (const sxops::Bus& bus : bank.buses) buses.push_back(sxops::Op(sxops::op::Bus{bus}).fmt());
  return done(listing + "shared effects: " + optext::join(buses, " · "));
}

CommandReply sound_play(App& app, Host& host, const CommandArgs& args) {
  SoundViewState& view = app.sound.view;
  // The choice is stored in the view, so it also holds for later plays that do not pass --loop.
  view.loop = args.boolean("loop").value_or(view.loop);
  // The render must be ready before playback is asked for. If it fails, the error is the reply and
  // play_render is not called.
  OPTEXT_TRY(const SharedRender render, render_sound_now(app.sound));
  return play_render(view, host, render, args.number("from").value_or(0.0)).and_then(done);
}

CommandSpec sound_play_command() {
  return {.name = "sound.play",
          .description =
              "Play what the sound workspace shows, for the person at the editor to hear: the "
              "selected line's group or pattern alone, or the whole sound (op.select picks). Loops "
              "while looping is on.",
          .params = {number_param("from", "Seconds in to start at (default 0)."),
                     boolean_param("loop", "Loop it (default: as the view does).")},
          .handler = sound_play};
}

CommandReply sound_stop(App& app, Host& host, const CommandArgs&) {
  // The reply is the same whether or not something was playing.
  stop_playing(app.sound.view, host);
  return done("Stopped.");
}

CommandSpec sound_stop_command() {
  return {.name = "sound.stop", .description = "Stop what plays.", .handler = sound_stop};
}

CommandReply sound_mixer(App& app, Host&, const CommandArgs&) { return mixer_listing(app.sound); }

CommandSpec sound_mixer_command() {
  return {.name = "sound.mixer",
          .description =
              "List the sound workspace's mixer: a strip for each sound the song plays, always "
              "shown under the waveform.",
          .handler = sound_mixer};
}

// Ties an argument's name to the strip field it sets and to its range. The limits are doubles
// because arguments arrive as doubles and are clamped before being narrowed to float.
struct StripArgument {
  std::string_view name;
  float sxops::Strip::*value;
  double lowest;
  double highest;
};

// The names must match the number parameters in sound_fader_command, whose help texts also repeat
// these ranges. A new row needs a parameter there to be of use.
constexpr std::array<StripArgument, 6> strip_arguments = {{
    {"db", &sxops::Strip::db, -60, 12},
    {"pan", &sxops::Strip::pan, -1, 1},
    {"reverb", &sxops::Strip::reverb, 0, 1},
    {"echo", &sxops::Strip::echo, 0, 1},
    {"chorus", &sxops::Strip::chorus, 0, 1},
    {"pitch", &sxops::Strip::pitch, -48, 48},
}};

CommandReply sound_fader(App& app, Host&, const CommandArgs& args) {
  // Dereferenced without a check, which relies on the parameter being marked as required in the
  // command's spec.
  const std::string name = *args.string("name");
  const std::vector<sxops::Group>& groups = app.sound.document.result().groups;
  const auto group = std::ranges::find(groups, name, &sxops::Group::name);
  if (group == groups.end()) return fail("no sound named \"{}\"", name);

  // Starts from the strip the group has now, so settings that are not given are written back
  // unchanged.
  sxops::Strip strip = strip_of(*group);
  for (const StripArgument& argument : strip_arguments) {
    if (const auto number = args.number(argument.name)) {
      // Out of range numbers go to the nearer limit: --db 20 is stored as 12.
      strip.*argument.value =
          static_cast<float>(std::clamp(*number, argument.lowest, argument.highest));
    }
  }
  // Comes after the loop so that --off wins over a --db given in the same call.
  if (args.flag("off")) strip.db = sxops::Strip::off;
  // Here group still points into the document's result, which this edit may replace, so do not use
  // it past this line. The strip and the name are copies.
  set_mix_line(app.sound.document, sxops::op::Fader{name, strip});
  return mixer_listing(app.sound);
}

CommandSpec sound_fader_command() {
  return {.name = "sound.fader",
          .description =
              "Set a sound's strip in the mix — its level, pan, sends to the shared reverb, echo "
              "and chorus, and pitch — by writing its fader line (one undo step). Only what is "
              "given changes.",
          .params =
              {string_param("name", "The sound (a group the song plays).").as_required(),
               number_param("db", "Level in decibels, -60 to 12."),
               boolean_param("off", "Silence it in the file (fader … off)."),
               number_param("pan", "-1 left to 1 right."),
               number_param("reverb", "Send to the shared reverb, 0-1."),
               number_param("echo", "Send to the shared echo, 0-1."),
               number_param("chorus", "Send to the shared chorus, 0-1."),
               number_param(
                   "pitch",
                   "Semitones its notes move, -48 to 48 (fractions fine-tune); the timing stays.")},
          .handler = sound_fader};
}

CommandReply sound_mute(App& app, Host&, const CommandArgs& args) {
  // This is a switch, not a setting: naming the same sound again unmutes it. Only the mixer's own
  // list changes, not the document.
  toggle_name(app.sound.mixer.muted, *args.string("name"));
  return mixer_listing(app.sound);
}

CommandSpec sound_mute_command() {
  return {.name = "sound.mute",
          .description =
              "Mute or unmute a strip in the mixer: it is not heard, and the file is not changed.",
          .params = {string_param("name", "The sound.").as_required()},
          .handler = sound_mute};
}

CommandReply sound_solo(App& app, Host&, const CommandArgs& args) {
  // Soloed names are kept apart from the muted ones, so soloing a sound does not clear its mute.
  // The listing asks the mixer for the combined effect.
  toggle_name(app.sound.mixer.soloed, *args.string("name"));
  return mixer_listing(app.sound);
}

CommandSpec sound_solo_command() {
  return {.name = "sound.solo",
          .description =
              "Solo or unsolo a strip: while any strip is soloed, only the soloed ones are heard. "
              "The file is not changed.",
          .params = {string_param("name", "The sound.").as_required()},
          .handler = sound_solo};
}

}  // namespace

std::vector<CommandSpec> sound_commands() {
  return {sound_play_command(),  sound_stop_command(), sound_mixer_command(),
          sound_fader_command(), sound_mute_command(), sound_solo_command()};
}

}  // namespace quorvane
