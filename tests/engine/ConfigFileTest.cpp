// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConfigFile.h"
#include "support/TestFiles.h"

using namespace testing_support;

namespace {

TEST(ConfigFile, ReadsUpToOneMegabyte) {
  StartupDir dir;
  // The 8 bytes of "name A" with its CRLF plus the padding make a file exactly kMaxConfigBytes
  // long, and it must be read whole.
  const std::string text = "name A\r\n" + std::string(engine::kMaxConfigBytes - 8, ' ');
  writeFile("full.cfg", text);
  EXPECT_EQ(engine::readConfigFile("full.cfg"), text);
}

TEST(ConfigFile, WhatIsNotAConfigGivesASentenceNamingTheFile) {
  StartupDir dir;
  writeFile("big.cfg", std::string(engine::kMaxConfigBytes + 1, ' '));
  std::filesystem::create_directories("id1");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"big.cfg", "Cannot open big.cfg: larger than 1 MB"},
      {dir.file("id1"), "Cannot open id1: it is a folder"},
      {"missing.cfg", "Cannot open missing.cfg: File not found"},
  };
  // failureOf gives the sentence the failed read reports, and each sentence names the file and
  // says why it cannot be opened.
  for (const auto &[path, message] : cases)
    EXPECT_EQ(failureOf([&] { engine::readConfigFile(path); }), message) << path;
}

} // namespace
