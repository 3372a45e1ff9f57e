// Whole renders, the mix and the note cache.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "support.h"

namespace {

// While set, memory runs out on every thread but the one that set it.
std::atomic<bool> starving = false;
// Written before starving is set, and read only once starving has been seen as true. The atomic
// flag therefore orders the two, and this plain variable needs no lock.
std::thread::id fed_thread;

// Returns null on failure, for the callers to turn into an exception or pass on. A size of 0 asks
// for one byte, since malloc(0) may return null, which would look like memory running out.
void* allocate(std::size_t size) noexcept {
  if (starving && std::this_thread::get_id() != fed_thread) return nullptr;
  return std::malloc(size > 0 ? size : 1);
}

// Throws at once when allocate gives null, without trying a new-handler first, so a starved thread
// fails at its first allocation through this form.
void* allocate_or_throw(std::size_t size) {
  if (void* memory = allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

// Every form that pairs with plain `free`, so that a sanitizer sees matching calls.
void* operator new(std::size_t size) { return allocate_or_throw(size); }
// Replacing these operators takes effect across the whole test program, so library containers on
// worker threads are starved too.
void* operator new[](std::size_t size) { return allocate_or_throw(size); }
// The nothrow forms hand the null straight back, because their callers check for it and must not
// see an exception.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
// The language calls this form by itself when a constructor throws after a nothrow new.
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace sxops {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One sample, at -1.
const std::string click = "group click {\nhold 0.001\nosc triangle\n}\n";

// At 1000 samples a second one sample is one millisecond, so a hold of 0.001 is a single sample
// and expected lengths read as milliseconds. The text must compile, as value() has nothing to give
// for an error.
Render rendered(const std::string& text) { return render_str(text, 1000).value(); }

// Stored sounds rely on these bits. No compiler, optimisation or platform may change them.
TEST(Render, SamplesAreFrozenWithAnyCache) {
  const Bank bank = compile_str(every_op).value();
  EXPECT_EQ(digest(bank.render(44100)), 0x56A02F6809EAC676u);
  // The capacities are in bytes: one that can keep nothing, a small one, and the usual one. The
  // digest has to be the same for each, so dropping notes may cost time but not change a sample.
  for (const std::size_t capacity :
       {std::size_t{0}, std::size_t{30000}, NoteCache::default_capacity}) {
    NoteCache cache(capacity);
    // The second pass can find notes that the first left behind, so it compares reused notes with
    // freshly made ones.
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(digest(bank.render(8000, {}, cache, true)), 0xF9B1E3783E2F7EEDu);
      EXPECT_LE(cache.bytes(), capacity);
    }
  }
}

// An envelope without sustain sets the length by itself: 0.01 + 0.3 seconds is 310 samples,
// whatever the hold. With sustain the release follows the hold, so a start at 100, a hold of 1000
// and a release of 200 make 1300. A hold op inside group b does not reach the group placed there,
// but a hold on the place of b does. The empty pattern still lasts its 16 rows of 0.125 seconds.
TEST(Render, LengthFollowsHoldEnvelopesAndPlaces) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"gain 2", 0},
      {"osc sine", 500},
      {"hold 2\nosc sine\nenv 0.01 0.3", 310},
      {"group a\nosc sine\nenv 0.01 0.1 0.5 0.2\n}\nplace a hold 1 at 0.1", 1300},
      {"group a\nosc sine\n}\ngroup b\nhold 2\nplace a\n}\nplace b", 500},
      {"group a\nosc sine\n}\ngroup b\nplace a\n}\nplace b hold 2", 2000},
      {"pattern p 16\n}\nsong p", 2000},
  };
  for (const auto& [text, length] : cases) EXPECT_EQ(rendered(text).size(), length) << text;
}

TEST(Render, StaysMonoUntilSomethingWidensIt) {
  EXPECT_FALSE(rendered(click + "fader click -6\nplace click\necho 0.1 0.5").right);
  EXPECT_THAT(*rendered(click + "place click\npan 0").right, ElementsAre(-1));
  // Panning right lowers the left side and leaves the right alone. The two pans multiply and do
  // not add: the left is -1 * 2 * 0.5 * 0.5 = -0.5 and the right -2, whereas a summed pan of 1
  // would silence the left.
  const Render panned = rendered(click + "fader click 0 pan 0.5\nplace click pan 0.5 gain 2");
  EXPECT_THAT(panned.left, ElementsAre(-0.5));
  EXPECT_THAT(*panned.right, ElementsAre(-2));
}

// A level of -6.0206 decibels is a factor of one half. Turning the fader off silences the nested
// click but keeps its place, so the sound is still two samples long.
TEST(Render, AFaderActsWhereverItsGroupPlays) {
  const std::string nested = click + "group g\nplace click at 0.001\n}\nplace g\n";
  EXPECT_THAT(rendered(nested + "fader click -6.0206").left, ElementsAre(0, -0.5));
  EXPECT_THAT(rendered(nested + "fader click off").left, ElementsAre(0, 0));
}

TEST(Render, SendsActOnlyAtTheTopLevelAndReturnAtOnce) {
  const std::string mix = click + "fader click 0 echo 0.5\nbus echo 0.002 0\n";
  // The echo bus returns -0.5 two samples after the click, and that return is mixed in before
  // reverse runs, so it comes out first. If returns waited for the end of the sound, it would
  // still follow the click.
  EXPECT_THAT(rendered(mix + "place click\nreverse").left, ElementsAre(-0.5, 0, -1));
  EXPECT_THAT(rendered(mix + "group g\nplace click\n}\nplace g").left, ElementsAre(-1));
}

// A return is added from the start of the sound, so it turns the -0 that an op has left before
// its send into +0, however late the send begins: after each op again.
TEST(Render, AReturnMakesEachMinusZeroBeforeItsSendPlusZero) {
  // A sine starts at 0, and gain -1 turns that first sample into -0, which is the value the
  // returns must change.
  const std::string sound = click + "hold 0.01\nosc sine A4\ngain -1\n";
  const std::string sent = "fader click 0 echo 0.5\nbus echo 0.002 0\n";
  EXPECT_TRUE(std::signbit(rendered(sound + "place click at 0.005\n").left[0]));
  // In the second text the first return gives +0, gain -1 makes it -0 again, and the second place
  // has to bring it back to +0.
  for (const std::string_view places :
       {"place click at 0.005\n", "place click at 0.003\ngain -1\nplace click at 0.006\n"}) {
    const Render render = rendered(sound + std::string(places) + sent);
    // Comparing with 0.0f accepts either zero, so the sign needs the separate check after it.
    EXPECT_EQ(render.left[0], 0.0f) << places;
    EXPECT_FALSE(std::signbit(render.left[0])) << places;
  }
}

// Each place flushes the buses, which run only from where its sends begin. The old way, from the
// start of the sound, took over five minutes for each of these. This chorus reads ahead.
TEST(Render, ABusCostsWhatItsSendsPlayNotWhereTheyStand) {
  // Places are a whole number of milliseconds apart. The last of 40000 at 15 each starts at
  // 599.985 seconds and the last of 4000 at 150 at 599.85, both just inside the cap of 600.
  struct Case {
    std::string_view mix;
    int places;
    int thousandths_apart;
    std::size_t frames;
    std::uint64_t digest;
  };
  for (const Case& c :
       {Case{"fader a 0 echo 0.5\nbus echo 0.001 0", 40000, 15, 4799919, 0x4083617BA213951Du},
        Case{"fader a 0 chorus 0.5\nbus chorus rate 3 depth 30 delay 5", 4000, 150, 4798832,
             0x19E60FB37C435D15u}}) {
    std::string text = "group a {\nosc sine A4 gain 0.3\nenv 0.002 0.002\n}\n";
    text += optext::format("{}\n", c.mix);
    for (int i = 0; i < c.places; ++i) {
      // The time is built from whole numbers, so no rounding creeps in. The three-digit padding
      // matters: 15 thousandths must read 0.015, not 0.15.
      text += optext::format("place a at {}.{:03}\n", i * c.thousandths_apart / 1000,
                             i * c.thousandths_apart % 1000);
    }
    const Render render = render_str(text, 8000).value();
    EXPECT_EQ(render.size(), c.frames) << c.mix;
    EXPECT_EQ(digest(render), c.digest) << c.mix;
  }
}

TEST(Render, AFailureOnAnEffectsThreadReachesTheCaller) {
  // A reverb's left side, and the reverb and echo buses, run on threads of their own.
  for (const std::string& text : {std::string("osc saw\nreverb 0.5"),
                                  click + "fader click 0 reverb 0.5 echo 0.5\nplace click"}) {
    const Bank bank = bank_of(text);
    // This digest is taken while memory is plentiful, and the same bank must give it again after
    // the failure, so a failed render may not leave the bank changed.
    const std::uint64_t heard = digest(bank.render(1000));
    // The calling thread keeps its memory, so a bad_alloc that arrives here has to come from a
    // worker. The id must be stored before the flag is raised.
    fed_thread = std::this_thread::get_id();
    starving = true;
    EXPECT_THROW(bank.render(1000), std::bad_alloc) << text;
    starving = false;
    EXPECT_EQ(digest(bank.render(1000)), heard);
  }
}

TEST(Render, CutsAtTheCapAfterTheProblems) {
  const Render render = bank_of(click + "place click at 600\noops").render(500);
  EXPECT_EQ(render.rate, 1000u);
  EXPECT_TRUE(render.empty());
  EXPECT_THAT(texts(render.notices),
              ElementsAre(R"(line 6: unknown op "oops")",
                          "line 5: this runs past 600 seconds and is cut there"));
}

TEST(Render, MetersAndSilencesStrips) {
  const Bank bank = bank_of(
      click + "group idle\n}\ngroup used\n}\npattern p 1\n0 C4 used\n}\nplace click at 2 gain 0.5");
  // Sounds are numbered in the order of their groups. Number 1, idle, is missing because no place
  // or row plays it.
  EXPECT_THAT(bank.mixed_sounds(), ElementsAre(0, 2));
  NoteCache cache;
  EXPECT_THAT(bank.render(1000, {}, cache, true).meters,
              ElementsAre(Meter{1, {0.5}}, Meter{}, Meter{}));
  EXPECT_THAT(bank.render(1000, {}, cache, false).meters, IsEmpty());
  // The list of silenced strips may be shorter than the strips: one entry silences click, and the
  // rest count as heard.
  EXPECT_TRUE(bank.render(1000, {true}, cache, false).empty());
}

// A strip keeps the blocks from its first note on, whatever order its notes come in: one that
// sounds only at the end of ten minutes keeps one block, not the silence before.
TEST(Render, AMeterKeepsTheBlocksFromItsFirstNoteOn) {
  // Returns a copy of the first strip's meter, as the render that holds it ends with the
  // statement.
  const auto meter = [](const std::string& places) {
    NoteCache cache;
    return bank_of(click + places).render(1000, {}, cache, true).meters.at(0);
  };
  // The numbers fit blocks of 1024 samples: 599000 / 1024 is 584.96, so the click falls in block
  // 584. Below, samples 3000 and 1000 fall in blocks 2 and 0, with a silent block 1 between them.
  EXPECT_EQ(meter("place click at 599 gain 0.5"), (Meter{584, {0.5}}));
  EXPECT_EQ(meter("place click at 3 gain 0.5\nplace click at 1 gain 0.25"),
            (Meter{0, {0.25, 0, 0.5}}));
  EXPECT_EQ(meter("place click at 3 gain 0.5\nplace click at 1 gain 0.25").peak(1), 0);
}

TEST(Render, OnePatternOrGroupAlone) {
  const Bank bank = bank_of(
      "group a\nosc saw\n}\nfader a -6 pitch 12\npattern p 2\n0 G4 a | C4\n}\n"
      "tempo 1\npattern slow 1024\n}\noops\n");
  NoteCache cache;
  // Two rows at the usual tempo last 0.25 seconds and G4 is note 67, so the group played alone
  // with that hold must match. The tempo 1 further down affects only the pattern after it, whose
  // 1024 rows of 15 seconds make 15360. The notices leave out oops, which belongs to neither
  // pattern.
  const Render pattern = bank.render_pattern("p", 8000, {}, cache, false).value();
  EXPECT_EQ(pattern.left, bank.play("a", 67, 0.25, 8000).value().left);
  EXPECT_THAT(texts(pattern.notices), ElementsAre(testing::StartsWith("line 6: row 0, channel 2")));
  EXPECT_THAT(texts(bank.render_pattern("slow", 8000, {}, cache, false)->notices),
              ElementsAre("line 9: the song is 15360 seconds, longer than 600"));
  // Groups and patterns are looked up separately, so a name of the other kind gives no result.
  EXPECT_FALSE(bank.render_pattern("a", 8000, {}, cache, false));
  EXPECT_FALSE(bank.play("p", 60, std::nullopt, 8000));
}

TEST(NoteCache, RemakesOnlyWhatAnEditTouches) {
  NoteCache cache;
  // Renders one nested sound with the shared cache and again with an empty one, requires equal
  // bits, and returns how many notes the shared cache had to make. The calls below build on each
  // other, so their order matters.
  const auto notes_made = [&](std::string_view inner, std::string_view faders,
                              std::vector<bool> silenced = {}) {
    const Bank bank = bank_of(
        optext::format("group in\n{}\n}}\ngroup out\nplace in\n}}\nplace out\n{}", inner, faders));
    const std::uint64_t before = cache.synthesized();
    NoteCache empty;
    EXPECT_EQ(digest(bank.render(1000, silenced, cache, false)),
              digest(bank.render(1000, silenced, empty, false)));
    return cache.synthesized() - before;
  };
  EXPECT_EQ(notes_made("osc saw", ""), 2u);
  // The outer fader acts on a finished note, so nothing is made again. An inner fader is baked
  // into the outer note and remakes that one, and silencing the inner strip does the same. Its
  // send changes nothing, as sends act at the top level.
  EXPECT_EQ(notes_made("osc saw", "fader out -6 pan 1 reverb 0.5"), 0u);
  EXPECT_EQ(notes_made("osc saw", "fader in -6"), 1u);
  EXPECT_EQ(notes_made("osc saw", "fader in -6 echo 1"), 0u);
  EXPECT_EQ(notes_made("osc saw", "fader in -6", {true}), 1u);
  EXPECT_EQ(notes_made("osc saw phase 0.5", "fader in -6"), 2u);
}

// At this rate the holds are 100 and 100.01 samples. The release starts from the exact hold, so a
// cache key rounded to samples would hand the second render the first one's note.
TEST(NoteCache, TellsApartHoldsWithinOneSample) {
  const std::string group = "group a\nosc saw\nenv 0 0 1 0.1\n}\n";
  NoteCache cache;
  const Render first = bank_of(group + "place a hold 0.1").render(1000, {}, cache, false);
  const Render second = bank_of(group + "place a hold 0.10001").render(1000, {}, cache, false);
  EXPECT_NE(first.left, second.left);
}

TEST(NoteCache, ForgetsOldAndLeastRecentlyUsedNotes) {
  const Samples note{std::vector<float>(1000)};
  // A note of 1000 floats takes 4000 bytes, so a third would bring the total to 12000.
  NoteCache cache(10000);  // room for two
  cache.insert({1}, note);
  cache.insert({2}, note);
  // Finding a note counts as using it, so note 2 is now the oldest and makes way for note 3.
  EXPECT_TRUE(cache.find({1}));
  cache.insert({3}, note);
  EXPECT_FALSE(cache.find({2}));
  cache.end_render();

  EXPECT_TRUE(cache.find({1}));
  // A note goes at the end of the second render in a row that did not use it. Note 3 was last used
  // before the first end_render and note 1 after it, so they leave one render apart.
  for (const std::size_t left : {2, 1, 0}) {
    cache.end_render();
    EXPECT_EQ(cache.size(), left);
  }
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace sxops
