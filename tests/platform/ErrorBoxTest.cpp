#include "platform/ErrorBox.h"
#include "support/Fixtures.h"

#include <new>

using namespace testing_support;

namespace {

TEST(ErrorBox, RunningOutOfMemoryReadsAsAPlayerWouldSayIt) {
  ErrorBoxes boxes;
  platform::guarded([] { throw std::bad_alloc(); });
  platform::guarded([] { throw std::bad_array_new_length(); });
  EXPECT_EQ(boxes.texts(), (QStringList{"Out of memory.", "Out of memory."}));
}

} // namespace
