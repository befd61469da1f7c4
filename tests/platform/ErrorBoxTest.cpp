/*
 * Checks that guarded shows the same player-facing box text for a thrown bad_alloc and for a
 * failed oversized allocation.
 */
#include "platform/ErrorBox.h"
#include "support/Fixtures.h"

#include <new>
#include <vector>

using namespace testing_support;

namespace {

TEST(ErrorBox, RunningOutOfMemoryReadsAsAPlayerWouldSayIt) {
  ErrorBoxes boxes;
  platform::guarded([] { throw std::bad_alloc(); });
  platform::guarded([] { std::vector<char> huge(std::size_t(1) << 62); });
  EXPECT_EQ(boxes.texts(), (QStringList{"Out of memory.", "Out of memory."}));
}

} // namespace
