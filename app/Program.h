// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Session.h"

#include <memory>

class TForm1;
class TForm2;
class TForm3;

// The three windows, created in their fixed order, with the state they share.
class Program {
public:
  explicit Program(const StartupReport &startup = {});
  ~Program();

  Session session;
  std::unique_ptr<TForm1> Form1;
  // Owned by Form1, hidden until shown modally.
  TForm2 *Form2 = nullptr;
  TForm3 *Form3 = nullptr;
};
