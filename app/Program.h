// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Session.h"

#include <memory>

namespace options {
class TForm2;
}
namespace exporting {
class TForm3;
}

namespace app {

class TForm1;

// The three windows, created in their fixed order, with the state they share.
class Program {
public:
  explicit Program(const StartupReport &startup = {});
  ~Program();

  Session session;
  std::unique_ptr<TForm1> Form1;
  // Owned by Form1, hidden until shown modally.
  options::TForm2 *Form2 = nullptr;
  exporting::TForm3 *Form3 = nullptr;
};

} // namespace app
