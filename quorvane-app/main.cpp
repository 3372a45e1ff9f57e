#include <fmt/format.h>

#include <exception>

#include "native_app.h"

namespace {

quorvane::Result<void> run(std::span<char* const> arguments) {
  try {
    return quorvane::NativeApp(quorvane::read_launch(arguments)).run();
  } catch (const std::exception& error) {
    return quorvane::fail("{}", error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const quorvane::Result<void> outcome = run({argv + std::min(argc, 1), argv + argc});
  if (!outcome) fmt::print(stderr, "Error: {}\n", outcome.error());
  return outcome ? 0 : 1;
}
