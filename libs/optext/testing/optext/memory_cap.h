// For the tests of inputs that once took far too much memory: the work runs in a child process
// whose address space is capped, so that such a fault fails its test and spares the machine.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <new>

namespace optext::testing {

// The address sanitizer reserves more address space than any cap leaves, so under it the work
// runs uncapped in this process.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool address_space_is_capped = false;
#elif defined(__has_feature)
inline constexpr bool address_space_is_capped = !__has_feature(address_sanitizer);
#else
inline constexpr bool address_space_is_capped = true;
#endif

// Whether the work raised no test failure and stayed within `bytes` of address space.
inline bool passes_within(std::uint64_t bytes, const std::function<void()>& work) {
  if constexpr (!address_space_is_capped) {
    work();
    return !::testing::Test::HasFailure();
  }
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit cap{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &cap);
    try {
      work();
    } catch (const std::bad_alloc&) {
      ::_exit(2);
    }
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace optext::testing
