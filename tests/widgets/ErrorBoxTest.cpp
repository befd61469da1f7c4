// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ErrorBox.h"
#include "support/Fixtures.h"

#include <new>

using namespace testing_support;

namespace {

TEST(ErrorBox, RunningOutOfMemoryReadsAsAPlayerWouldSayIt) {
  ErrorBoxes boxes;
  // bad_array_new_length derives from bad_alloc, and both must give the same message.
  widgets::guarded([] { throw std::bad_alloc(); });
  widgets::guarded([] { throw std::bad_array_new_length(); });
  EXPECT_EQ(boxes.texts(), (QStringList{"Out of memory.", "Out of memory."}));
}

} // namespace
