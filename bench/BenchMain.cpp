// SPDX-License-Identifier: GPL-3.0-or-later
#include "charset/GlyphTable.h"
#include "scratch/ScratchGlyph.h"

#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <iostream>

// Runs in Glyphnick's start-up folder: the current directory must hold the shipped pictures.
int main(int argc, char **argv) {
  // Headless whatever the display, as the tests are; set before QApplication reads it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  for (const char *name : {charset::kCharsetFile, scratch::kScratchFile})
    if (!QFileInfo::exists(QString::fromLatin1(name))) {
      std::cerr << "no " << name << " in the current directory: run from a folder holding the shipped "
                << "tilk.bmp and tilk2.bmp (bench/run.sh does)\n";
      return 1;
    }
  QApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
