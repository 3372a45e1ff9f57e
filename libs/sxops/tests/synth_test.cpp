// The maths, generators, shapers and effects, each on its own.
#include "synth.h"

#include <algorithm>
#include <new>

#include "effects.h"
#include "exact_math.h"
#include "parallel.h"
#include "support.h"

#ifdef __GLIBC__
#include <pthread.h>
#endif

namespace sxops {
namespace {

using testing::ElementsAre;
using Channel = std::vector<float>;

// Longer than the sounds and tails made here, so a test that passes it sees the full length.
constexpr std::size_t no_cap = 1 << 30;

// Returns the left side alone. At the usual 1000 samples a second, one sample is one millisecond.
Channel channel_of(std::string_view text, std::uint32_t rate = 1000) {
  return render_str(text, rate).value().left;
}

TEST(ExactMath, FrozenValuesAndEdges) {
  EXPECT_EQ(exp2(0.5), 1.414213562373095);  // one unit in the last place low, for good
  // Exponents are held within 1020 either way, so the result stays finite and above zero. NaN
  // still passes through exp2, while log2 turns it into a finite number.
  EXPECT_EQ(exp2(2000), 0x1p1020);
  EXPECT_EQ(exp2(-5000), 0x1p-1020);
  EXPECT_TRUE(std::isnan(exp2(NAN)));
  EXPECT_EQ(sine(0.125), 0.7071067811865475);
  EXPECT_EQ(sine(0.25), 1.0);
  // Phases are in turns. As a double, 1 - 1e-20 rounds to 1, so wrapping this into one turn can
  // land on its very end, and that must read as zero too.
  EXPECT_EQ(sine(-1e-20), 0.0);
  EXPECT_EQ(log2(1), 0.0);
  EXPECT_EQ(log2(NAN), -1100);
  EXPECT_EQ(log2(INFINITY), 1100);
  EXPECT_EQ(pow(2, 0.5), 1.414213562373095);
  // A whole power must equal plain repeated multiplication to the last bit. A negative base with a
  // broken power gives 0 and not NaN.
  EXPECT_EQ(pow(0.3, 3), 0.3 * 0.3 * 0.3);
  EXPECT_EQ(pow(-8, 1.5), 0.0);
  EXPECT_EQ(tanh(-25), -1.0);
}

TEST(ExactMath, AgreesWithThePlatform) {
  for (double x = -3.0; x < 3.0; x += 0.0137) {
    EXPECT_NEAR(exp2(x), std::exp2(x), 1e-14);
    EXPECT_NEAR(sine(x), std::sin(2 * std::numbers::pi * x), 1e-14);
    EXPECT_NEAR(log2(std::exp2(x)), x, 1e-14);
    EXPECT_NEAR(tanh(x), std::tanh(x), 1e-14);
  }
}

TEST(Oscillator, WavesAndGlide) {
  // At 250 hertz a cycle is four samples, and the triangle starts at its lowest point. The saw and
  // the square read 0 on the samples where they jump, midway between their two levels.
  EXPECT_THAT(channel_of("hold 0.004\nosc triangle 250"), ElementsAre(-1, 0, 1, 0));
  EXPECT_THAT(channel_of("hold 0.004\nosc saw 250"), ElementsAre(0, -0.5, 0, 0.5));
  EXPECT_THAT(channel_of("hold 0.008\nosc square 125 duty 0.25"),
              ElementsAre(0, 1, 0, -1, -1, -1, -1, -1));
  EXPECT_THAT(channel_of("hold 0.004\nosc triangle 125 to 90000 over 0"),
              ElementsAre(-1, -0.5, 0.5, -0.5));
}

TEST(Noise, FirstSamplesAreFrozen) {
  EXPECT_THAT(channel_of("hold 0.003\nnoise white"),
              ElementsAre(-0.8197507858276367f, -0.8860472440719604f, 0.5458048582077026f));
  EXPECT_THAT(channel_of("hold 0.003\nnoise white seed 1"),
              ElementsAre(-0.028465867042541504f, 0.5059162378311157f, -0.8250488042831421f));
  const Channel held = channel_of("noise white rate 100", 44100);
  // Each value is held for 44100 / 100 = 441 samples. The count covers the whole sound, so it also
  // shows that the first value does not come up again.
  EXPECT_EQ(std::ranges::count(held, held[0]), 441);
}

TEST(Envelope, ReleasesFromWhereItGotTo) {
  const op::Env linear{1.0f, 1.0f, Sustain{0.5f, 2.0f}, Curve{1.0f}};
  EXPECT_EQ(envelope(linear, 1.5, 9.0), 0.75);
  EXPECT_EQ(envelope(linear, 5.0, 9.0), 0.5);
  // The hold ends halfway up the attack, at level 0.5. One second into the two-second release,
  // half of that is left, 0.25. Releasing from the sustain level gives the same here, but the
  // linear rise and fall keep the numbers exact.
  EXPECT_EQ(envelope(linear, 1.5, 0.5), 0.25);
  EXPECT_EQ(envelope(linear, 2.5, 0.5), 0.0);
  // Without sustain a hold of 0 does not cut the decay short. The exponential curve ends near
  // 0.001, not at zero.
  const op::Env exponential{0.0f, 1.0f, std::nullopt, Curve::exp()};
  EXPECT_EQ(envelope(exponential, 0.0, 0.0), 1.0);
  EXPECT_NEAR(envelope(exponential, 0.99999, 0.0), 0.001, 1e-6);
}

TEST(Filter, HoldsItsCutoffWithinLimits) {
  // The noise uses the same seed each time, so exact equality is a fair test. At this rate the
  // cutoff is held between 10 and 490 hertz.
  EXPECT_EQ(channel_of("noise white\nfilter lowpass 5"),
            channel_of("noise white\nfilter lowpass 10"));
  EXPECT_EQ(channel_of("noise white\nfilter highpass 9000"),
            channel_of("noise white\nfilter highpass 490"));
}

TEST(Echo, RepeatsAndTrimsItsTail) {
  // The delay of 16537.5 samples rounds to 16538, and eight repeats of that make 132304.
  EXPECT_EQ(echo_tail({0.375f, 0.3f}, 44100), 132304u);
  // The sixth sample would be silent and is trimmed. The next two lines show that neither the cap
  // nor the trimming makes the result shorter than its input.
  EXPECT_THAT(echo({{1.0f}}, {2.0f, 0.5f, 0.5f}, 1, 6).left, ElementsAre(1, 0, 0.5, 0, 0.25));
  EXPECT_THAT(echo({{1.0f, 0.0f, 0.0f}}, {2.0f, 0.5f, 1.0f}, 1, 2).left, ElementsAre(1, 0, 1));
  EXPECT_EQ(echo({Channel(5)}, {2.0f, 0.9f}, 1000, no_cap).size(), 5u);
}

TEST(Reverb, TailsAndFirstReflections) {
  EXPECT_EQ(reverb_tail({0.0f}, 44100), 42350u);
  EXPECT_EQ(reverb_tail({0.85f}, 44100), 235996u);
  EXPECT_EQ(reverb_tail({1.0f}, 44100), 441000u);

  const Samples room = reverb({{1.0f}}, {0.0f}, 44100, no_cap);
  for (const auto& [channel, first] : {std::pair{room.left, 1116}, {*room.right, 1139}}) {
    // Index 0 holds the dry click, so the count starts after it, and the samples up to the first
    // reflection must be silent. The right side answers 23 samples later than the left.
    EXPECT_EQ(std::count(channel.begin() + 1, channel.begin() + first, 0.0f), first - 1);
    EXPECT_EQ(channel[first], static_cast<float>(0.015 * (0.3f * 3.0)));
  }
  // With no wet signal the tail is trimmed away, yet the result still has two sides.
  EXPECT_EQ(reverb({{1.0f}}, {0.0f, 0.0f}, 44100, no_cap), (Samples{{1.0f}, Channel{1.0f}}));
}

TEST(Bus, ReturnsOnlyTheWetSignalInStereo) {
  // The dry click at index 0 is absent, and a mono send comes back on both sides.
  const Channel repeat = {0.0f, 0.0f, 1.0f};
  EXPECT_EQ(bus_effect({0, {{1.0f}}}, EchoBus{2.0f, 0.0f}, 1, no_cap).samples,
            (Samples{repeat, repeat}));
  EXPECT_TRUE(bus_effect({}, ReverbBus{}, 44100, no_cap).empty());
}

// Bit patterns tell -0 from +0, which equality of floats does not.
std::vector<std::uint32_t> bits(std::span<const float> channel) {
  std::vector<std::uint32_t> out;
  for (const float sample : channel) out.push_back(std::bit_cast<std::uint32_t>(sample));
  return out;
}

// Sends that start late give, from their start on, the bits that the whole sound's silence and
// sends give, and the whole gives +0 before that. The chorus reads ahead, here by more than its
// delay, so its return starts earlier than its sends.
TEST(Bus, SendsThatStartLateReturnTheBitsOfTheWholeSound) {
  constexpr std::size_t silence = 3000;
  constexpr std::size_t cap = 9000;
  Samples burst;
  for (std::size_t i = 0; i < 400; ++i) burst.left.push_back(sine(i * 0.013) * 0.5 - 0.1);
  burst.right = burst.left;
  // The right side is reversed so that a mix-up of the two sides would show.
  std::ranges::reverse(*burst.right);
  const Samples whole = starting_earlier(burst, silence);
  // The 0.9-second echo is 7200 samples, so its return would start at 10200, past the cap. The
  // chorus has a depth greater than its delay, which makes it read ahead.
  for (const Bus& bus : std::vector<Bus>{ReverbBus{0.5f, 0.3f}, EchoBus{0.05f, 0.6f},
                                         EchoBus{0.9f, 0.0f}, ChorusBus{2.5f, 20.0f, 4.0f}}) {
    const Stretch late = bus_effect({silence, burst}, bus, 8000, cap);
    const Stretch from_zero = bus_effect({0, whole}, bus, 8000, cap);
    // These checks stop the test on failure, because the slices below are cut at late.start and
    // must stay inside the whole sound.
    ASSERT_EQ(from_zero.start, 0u);
    ASSERT_LE(late.start, silence);
    ASSERT_EQ(late.start + late.samples.size(), from_zero.samples.size());
    for (const auto& [mine, theirs] : {std::pair{&late.samples.left, &from_zero.samples.left},
                                       {&*late.samples.right, &*from_zero.samples.right}}) {
      const std::span<const float> all = *theirs;
      EXPECT_EQ(bits(all.first(late.start)), std::vector<std::uint32_t>(late.start, 0));
      EXPECT_EQ(bits(*mine), bits(all.subspan(late.start)));
    }
  }
  // Makes sure that the chorus case really starts early. The loop would also accept a start equal
  // to the silence.
  EXPECT_LT(bus_effect({silence, burst}, ChorusBus{2.5f, 20.0f, 4.0f}, 8000, cap).start, silence);
}

TEST(RunBoth, PassesOnAFailureOfEitherSide) {
  // An exception that escapes a thread's function ends the program, so run_both has to carry it
  // back to its caller, whichever side threw.
  const auto fails = [] { throw std::bad_alloc(); };
  EXPECT_THROW(run_both(fails, [] {}), std::bad_alloc);
  EXPECT_THROW(run_both([] {}, fails), std::bad_alloc);
}

#ifdef __GLIBC__
TEST(RunBoth, DoesTheWorkItselfWhenNoThreadStarts) {
  pthread_attr_t usual;
  pthread_attr_t impossible;
  pthread_getattr_default_np(&usual);
  pthread_attr_init(&impossible);
  // No thread can be given a stack this large, so starting one fails. The default attributes apply
  // to the whole process, which is why the usual ones are saved first and put back right after the
  // run.
  pthread_attr_setstacksize(&impossible, SIZE_MAX / 4);
  pthread_setattr_default_np(&impossible);
  // Starts as the id of no thread, so the check at the end also fails if the first side was not
  // run.
  std::thread::id worker;
  run_both([&] { worker = std::this_thread::get_id(); }, [] {});
  pthread_setattr_default_np(&usual);
  pthread_attr_destroy(&usual);
  pthread_attr_destroy(&impossible);
  EXPECT_EQ(worker, std::this_thread::get_id());
}
#endif

}  // namespace
}  // namespace sxops
