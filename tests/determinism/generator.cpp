/*
 * Writes pseudo-random source text from a table of patterns, the same text for the same name and
 * seed. generate picks a pattern by name, and an Expander walks it from left to right, copying
 * plain characters and replacing each mark. Named patterns and bracketed pieces are expanded by
 * recursion, and they share one random state. The order of the draws is therefore part of the
 * result: adding or removing one in a pattern changes what the same seed gives from there on.
 */
#include "generator.h"

#include <fmt/core.h>
#include <optext/numbers.h>

#include <map>
#include <vector>

namespace determinism {
namespace {

// A pattern is text with these marks:
//
//   (a|b)    one of the choices          <1,5>   a whole number, both ends included
//   (a|b)*3  one of them, three times    <1,5.>  a number with two decimals
//   [a]      a, or nothing               @       a colour
//   %name    the pattern of that name    \|      the character itself
const std::map<std::string_view, std::string_view> patterns = {
    {"ink", "(ink|red|sky|leaf|sun|0|3)"},
    {"point", "<-6,50> <-6,50>"},
    {"box", "%point <1,40> <1,40>"},
    {"turn", "[ flipx][ flipy][ (rot90|rot180|rot270)]"},
    {"ramp", "%ink %ink[ %ink][ %ink][ stepped]"},
    {"draw",
     R"((color %ink|thickness <1,6>|pattern %ink %ink (checker|rows|cols|bayer<0,16>|0x5a3c)|pattern off|gradient (linear %point %point|radial %box|square %box) %ramp|noise (perlin|simplex) <1,24> <1,8> <-999,999> %ramp|pixel %point %point|line %point %point|poly %point %point %point[ close]|[fill]rect %box|[fill]ellipse %box|flood <0,15> <0,15>|mirror (x|y)[ %box]|copy %box %point%turn|run %point %ink( %ink)*4)
)"},
    {"field",
     "sdf[ output (grey8|grey16|plane)][ channel (red|green|luma)][ mask hard]"
     "[ threshold 0.<1,9>][ invert][ upscale <1,6>][ method antialiased]"
     "[ downscale (box|tent)][ inside <1,9.>][ outside <1,9.>][ padding <0,5>]"
     "[ width <8,70>][ levels <2,40>][ planeBits <1,3>]"},
    {"pxop", R"(pxop 1
canvas <16,64> <16,64>
pal clear #0000
pal ink @
pal red @
pal sky @
pal leaf @
pal sun @
group stamp <16,24> <16,24> {
(%draw)*5}
%draw[clear
](%draw|%draw|place stamp %point%turn[ red>sky]
)*24region part %box
[%field]
)"},

    {"axis", "(x|y|z)"},
    {"offset", "<-2,2.> <-2,2.> <-2,2.>"},
    {"angles", "<-200,200.> <-200,200.> <-400,400>"},
    {"size", "(<1,2.>|0.<1,9>|$size*<1,2.>)"},
    {"round", "[ segments <3,12>][ arc <-90,40> <50,260.>][ axis %axis]"},
    {"finish", "[ at %offset][ (flat|smooth <0,180>)][ uv (wood|rim)[ turn 90]]"},
    {"ring",
     "ring <-2,2.> %size[ %size][ offset <-1,1.> <-1,1.>][ tilt <-30,30> <-30,30>]"
     "[ twist <-90,90>]\n"},
    {"shape",
     R"(((box %size %size %size[ (chamfer 0.<1,3> segments <1,3>|tip <0,1.> <0,1.>)]|sphere %size segments <1,3>|cylinder <1,2.> %size%round[ (hole 0.<1,9>|tip <0,1.>|caps top)]|cone %size %size%round|plane %size %size segments <1,3>|torus <1,2.> 0.<1,9>%round sides <3,6>)%finish|(lathe%round|loft)%finish {
(%ring)*3})
)"},
    {"modify",
     R"((move %offset|rotate %angles|scale <-2,2.> <1,2.> <1,2.>|noise 0.<1,3> <1,2.> seed <0,999> octaves <1,4>|jitter 0.0<1,9> seed <0,999>|inflate 0.<0,2>|taper %axis <0,2.> <0,2.>|twist %axis <-200,200.>|bend %axis <-200,200.>|tint @|gradient (%axis|1 <-2,2.> <-2,2.>) @ @[ from -1 to <0,2.>]|facing 1 <-2,2.> <-2,2.> @ @ falloff (<1,9>|<1,9.>|0.<1,9>)|smooth <0,180>|uv (box|cylinder|planar) wood[ axis %axis]|material (stone|leaf))
)"},
    {"multiply", R"((subdivide|mirror %axis|slice %axis <2,4>|array <2,3> %offset rotate %angles)
)"},
    {"mxop", R"(mxop 1
param size <1,2.> 0.5 3
texture atlas.pxop
mat stone @ rough <0,1.> metal <0,1.>
mat leaf @ cull (back|front|none)
group piece {
%shape%modify%multiply}
(%shape%modify%modify)*3place piece %offset rotate %angles[ stone>leaf]
%multiply(%modify)*4)"},

    {"section", "<0,1.>[ <0,1.>][ offset <-1,1.> <-1,1.>][ twist <-99,99>][ tilt <-40,40>]"},
    {"chain",
     "chain[ caps (start|end|none)][ uv wood[ rim]][ relax <0,1.>][ soft][ smooth <0,180>]"},
    {"cxop", R"(cxop 1
param size <1,2.>
texture atlas.pxop
mat stone @
mat leaf @
bone hips from %offset to 0 3 <-1,1.>
bone chest hips to <-1,1.> 5 0[ front 1 <-1,1.> 1]
bone arm.L chest to 3 <2,7.> <-1,1.>
bone hand.L arm.L to 6 <2,7.> <-1,1.>
profile wedge -1 <0,1.> 0 -1 1 <0,1.>
%chain sides <3,12> {
  ring hips 0 %section
  ring chest 0 1 <0,1.> support 0.<1,4> <1,2.>[ soft]
  ring chest 1 %section[ uv rim]
}
material leaf
%chain sides 3 {
  ring arm.L 0.<0,5> %section profile wedge
  ring hand.L 0.<0,5> %section[ with chest <0,1.>]
  ring hand.L 1 $size
}
part horn {
%shape%modify}
attach horn (chest|hand.L) at %offset rotate %angles scale <-2,2.>[ mirror]
mirror
)"},

    {"note", "(C|D#|E|Gb|A)<2,6>"},
    {"source",
     R"((osc (sine|square|saw|triangle)[ (%note|<40,2000.>)][ to <40,2000>[ over 0.<1,3>]] gain 0.<1,4>[ duty 0.<1,9>][ phase 0.<0,9>][ pan <-1,1.>][ detune <-50,50>][ vibrato <1,9.> <1,99>][ fm <1,4.> <0,5.>[ <0,5.>]]|noise (white|pink|brown) gain 0.<1,4> seed <0,999>[ rate <500,9000>])
)"},
    {"treat",
     R"((filter (lowpass|highpass|bandpass) <80,6000>[ to <80,6000>][ q <1,9.>]|gain <0,2.>|distort <1,20.>|crush <2,12>[ rate <900,9000>]|tremolo <1,20.> <0,1.>|pan <-1,1.>|normalize 0.<1,9>|reverse|echo 0.0<1,9> 0.<0,5>|reverb 0.<0,3> damp <0,1.>|chorus <0,1.> rate <0,5.>)
)"},
    {"voice", "(%source)*2env 0.0<0,5> 0.<1,2>[ <0,1.> 0.1][ curve (exp|<1,5.>)]\n(%treat)*2"},
    {"cell", "(%note (lead|drum) v<10,100>|%note lead|off|.)"},
    {"sxop", R"(sxop 1
tempo <120,300.> rows <4,6>
group lead {
hold 0.<1,3>
%voice}
group drum {
%voice[place lead at 0.0<0,9> pitch <-12,12.>
]}
pattern riff 4 {
0 %note lead \| %cell
2 %cell \| %cell
}
pattern verse 12 {
play riff times <1,3> pitch <-7,7> gain <0,1.>
5 %note drum
}
fader lead <-12,3.> pan <-1,1.> reverb <0,1.> echo <0,1.> chorus <0,1.> pitch <-2,2.>
bus reverb 0.<0,4>
bus echo 0.<1,2> 0.<0,4>
bus chorus depth <1,9.>
song riff verse[ loop 1]
place drum at 0.<0,9> note %note pan <-1,1.>
%treat)"},

    {"cells", "<-2,8> <-2,8>"},
    {"oval", "%cells <1,9> <1,9>"},
    {"stroke",
     R"((line %cells %cells|poly %cells %cells %cells[ close]|ellipse %oval|arc %oval tl[ tr][ br]|dot %cells %cells)
)"},
    {"txop", R"(txop 1
use base
metrics line 14 baseline 10 cap 7 x 5 ascender 8 descender 3
pen 1 <1,2> <1,3> <2,4>
part hook 6 6 {
(%stroke)*2}
glyph A <4,9> {
(%stroke)*3place hook %cells[ flipx][ flipy]
at <2,3>[ <8,20>] {
thickness <1,4>
(%stroke)*2}
}
glyph B <4,9> {
%stroke use A %cells
use Z
}
glyph C = B
kern AB AC <-2,2>
)"},
};

class Expander {
 public:
  explicit Expander(std::uint32_t seed) : state_(seed) {}

  // The view is a copy, so each level of the recursion eats its own piece of the pattern while the
  // random state moves on for them all. A pattern must not lead back to itself by name, as nothing
  // here bounds the depth.
  std::string expand(std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
      const char mark = pattern.front();
      pattern.remove_prefix(1);
      switch (mark) {
        // This gets the rest of the pattern and not just the bracketed piece, because a repeat
        // count may follow the closing bracket.
        case '(': text += choices(pattern); break;
        case '[': text += optional(take_until(pattern, ']')); break;
        case '<': text += number(take_until(pattern, '>')); break;
        // The padding keeps the colour at six digits: 255 becomes #0000ff.
        case '@': text += fmt::format("#{:06x}", between(0, 0xFFFFFF)); break;
        case '%':
          // A name runs on for as long as there are lowercase letters, so a pattern must follow it
          // with something else, as in `%point%turn[`. An unknown name makes `at` throw.
          text += expand(patterns.at(take_run(pattern, "abcdefghijklmnopqrstuvwxyz")));
          break;
        // take_until does not look for this mark, so a bar in a choice list splits the list even
        // after a backslash.
        case '\\':
          text += pattern.front();
          pattern.remove_prefix(1);
          break;
        default: text += mark;
      }
    }
    return text;
  }

 private:
  int between(int low, int high) {
    // One step of a linear congruential generator. The unsigned product wraps modulo 2^64 by the
    // rules of the language, so the draws do not depend on the standard library. The low bits of
    // such a generator repeat quickly, so the top 31 are used. For 2 to 4 the remainder is 0, 1 or
    // 2, which is added to 2. `low` must not exceed `high`, or the divisor could be zero.
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
  }

  static std::string_view take_run(std::string_view& pattern, std::string_view characters) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(characters));
    pattern.remove_prefix(run.size());
    return run;
  }

  // The text up to an `end` outside all brackets, or all of it. The `end` is taken too.
  static std::string_view take_until(std::string_view& pattern, char end) {
    std::size_t size = 0;
    // The end is tested before the brackets are counted, so a closing bracket can itself be the
    // end. Cutting `a|(b|c)|d` at bars gives `a`, then `(b|c)`, then `d`.
    for (int depth = 0; size < pattern.size() && (depth > 0 || pattern[size] != end); ++size) {
      if (pattern[size] == '(' || pattern[size] == '[') ++depth;
      if (pattern[size] == ')' || pattern[size] == ']') --depth;
    }
    const std::string_view taken = pattern.substr(0, size);
    // When the end was not found there is nothing more to drop, and remove_prefix must not go past
    // the size.
    pattern.remove_prefix(std::min(size + 1, pattern.size()));
    return taken;
  }

  // The coin is tossed before expanding, so a piece that is left out makes no draws of its own.
  std::string optional(std::string_view pattern) { return between(0, 1) ? expand(pattern) : ""; }

  std::string choices(std::string_view& pattern) {
    std::vector<std::string_view> options;
    // The loop stops once the list is used up, so `(a|)` has just one option; a piece that may be
    // absent is written `[a]`. There must be at least one option to draw from.
    for (std::string_view list = take_until(pattern, ')'); !list.empty();) {
      options.push_back(take_until(list, '|'));
    }
    int times = 1;
    // The count takes all the digits that follow the star: `(%stroke)*3place` repeats three times
    // and leaves `place` as text. Each round draws its option afresh, so the same one can come up
    // again.
    if (!take_run(pattern, "*").empty())
      times = *optext::parse_integer<int>(take_run(pattern, "0123456789"));
    std::string text;
    while (times-- > 0) text += expand(options[between(0, static_cast<int>(options.size()) - 1)]);
    return text;
  }

  // For `1,5.` the low end is 1 and the high end 5, and the point left over asks for decimals. The
  // draw is then made in hundredths, from 100 to 500, so 237 gives 2.37. The ends themselves are
  // whole numbers.
  std::string number(std::string_view range) {
    const int low = *optext::parse_integer<int>(take_until(range, ','));
    const int high = *optext::parse_integer<int>(take_run(range, "-0123456789"));
    if (range.empty()) return std::to_string(between(low, high));
    return optext::number_text(between(low * 100, high * 100) / 100.0);
  }

  std::uint64_t state_;
};

}  // namespace

// Each call starts a new Expander, so a text depends on its own arguments and not on earlier
// calls. A name that is not in the table throws std::out_of_range.
std::string generate(std::string_view extension, std::uint32_t seed) {
  return Expander(seed).expand(patterns.at(extension));
}

}  // namespace determinism
