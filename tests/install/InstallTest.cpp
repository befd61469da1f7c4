#include "charset/GlyphTable.h"
#include "support/Fixtures.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string kAppId = GLYPHNICK_APP_ID;

struct Result {
  int exitCode = -1;
  QString out;
  QString err;
  std::string both() const { return (out + err).toStdString(); }
};

// Runs a command to its end; a command that cannot start or does not end fails the test.
Result run(const QString &program, const QStringList &arguments, const std::string &folder = {},
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!folder.empty())
    process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(program, arguments);
  Result result;
  if (!process.waitForStarted()) {
    ADD_FAILURE() << program.toStdString() << " did not start; scripts/setup.sh installs it";
    return result;
  }
  if (!process.waitForFinished(90000)) {
    ADD_FAILURE() << program.toStdString() << " did not end";
    process.kill();
    process.waitForFinished();
  }
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(process.readAllStandardError());
  return result;
}

// Glyphnick installed once into a throw-away prefix for the whole suite.
class Installed : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    prefix_ = new StartupDir;
    const Result installed =
        run(GLYPHNICK_CMAKE, {"--install", GLYPHNICK_BUILD_DIR, "--prefix", QString::fromStdString(prefix_->path())});
    ASSERT_EQ(installed.exitCode, 0) << installed.both();
  }
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }
  static std::string file(const std::string &relative) { return prefix_->file(relative); }

  // Starts the installed program in `folder` offscreen with the click probe loaded into it.
  // `dataHome` and `home` go into XDG_DATA_HOME and HOME; "-" leaves the variable unset.
  static Result startInstalled(const std::string &folder, const std::string &dataHome,
                               const std::string &home = "") {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto &[name, value] : {std::pair{"XDG_DATA_HOME", dataHome}, std::pair{"HOME", home}}) {
      if (value == "-")
        environment.remove(name);
      else if (!value.empty())
        environment.insert(name, QString::fromStdString(value));
    }
    environment.insert("LD_PRELOAD", GLYPHNICK_CLICK_PROBE);
    // In a sanitizer build the probe comes before the sanitizer's runtime; that is fine here.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    return run(QString::fromStdString(file("bin/glyphnick")), {}, folder, environment);
  }

  static StartupDir *prefix_;
};

StartupDir *Installed::prefix_ = nullptr;

TEST_F(Installed, EveryPieceLandsWhereTheDesktopLooksForIt) {
  for (const std::string &piece :
       std::vector<std::string>{"bin/glyphnick", "share/glyphnick/tilk.bmp", "share/glyphnick/tilk2.bmp",
                                "share/applications/" + kAppId + ".desktop",
                                "share/metainfo/" + kAppId + ".metainfo.xml", "share/man/man6/glyphnick.6"})
    EXPECT_TRUE(exists(file(piece))) << piece;
  EXPECT_EQ(readFile(file("share/glyphnick/tilk.bmp")), shippedCharset());
  EXPECT_EQ(readFile(file("share/glyphnick/tilk2.bmp")), shippedScratch());
  EXPECT_EQ(::access(file("bin/glyphnick").c_str(), X_OK), 0);
}

TEST_F(Installed, TheIconIsThe32PixelArtAtEachSizePixelForPixel) {
  const QImage art = QImage(GLYPHNICK_SHIPPED_ICON).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(art.size(), QSize(32, 32));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const QImage icon = QImage(QString::fromStdString(file("share/icons/hicolor/" + name + "/apps/" + kAppId + ".png")))
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(size, size)) << name;
    // Nearest neighbour: every pixel is the art's pixel under it, no blended colours.
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        wrong += icon.pixel(x, y) != art.pixel(x * 32 / size, y * 32 / size);
    EXPECT_EQ(wrong, 0) << name;
  }
}

TEST_F(Installed, TheDesktopEntryPassesItsValidator) {
  const Result checked =
      run("desktop-file-validate", {QString::fromStdString(file("share/applications/" + kAppId + ".desktop"))});
  EXPECT_EQ(checked.exitCode, 0) << checked.both();
  EXPECT_EQ(checked.out + checked.err, "") << "warnings or hints";
  const std::string entry = readFile(file("share/applications/" + kAppId + ".desktop"));
  for (const std::string &line :
       std::vector<std::string>{"Name=Glyphnick", "Exec=glyphnick", "Icon=" + kAppId, "Terminal=false"})
    EXPECT_NE(entry.find("\n" + line + "\n"), std::string::npos) << line;
  EXPECT_NE(entry.find("\nCategories=Game;"), std::string::npos);
}

TEST_F(Installed, TheMetainfoPassesItsValidator) {
  const std::string metainfo = file("share/metainfo/" + kAppId + ".metainfo.xml");
  const Result checked = run("appstreamcli", {"validate", "--no-net", QString::fromStdString(metainfo)});
  EXPECT_EQ(checked.exitCode, 0) << checked.both();
  const std::string text = readFile(metainfo);
  EXPECT_NE(text.find("<id>" + kAppId + "</id>"), std::string::npos);
  EXPECT_NE(text.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"), std::string::npos);
}

TEST_F(Installed, StartedFromAnotherFolderItWorksInThePerUserFolder) {
  StartupDir home;
  StartupDir elsewhere; // holds nothing of Glyphnick's
  const std::string userFolder = home.file("data/glyphnick");
  const Result started = startInstalled(elsewhere.path(), home.file("data"));
  EXPECT_EQ(started.exitCode, 0) << started.both();
  EXPECT_TRUE(started.out.contains("window: Glyphnick\n")) << started.both();
  EXPECT_TRUE(started.out.contains(QString::fromStdString("desktop: " + kAppId + "\n"))) << started.both();
  EXPECT_TRUE(started.out.contains("clicked\n")) << started.both();
  EXPECT_FALSE(started.out.contains("box: ")) << started.both();

  EXPECT_EQ(readFile(userFolder + "/tilk.bmp"), shippedCharset());
  // The click on "A" put its glyph into the per-user scratch picture, bottom row first.
  const std::string charset = shippedCharset();
  std::string glyph;
  for (int gy = 7; gy >= 0; --gy)
    glyph += charset.substr(
        charset::kPixelDataOffset + (charset::kPictureHeight - 1 - (16 + gy)) * charset::kPictureWidth + 8, 8);
  const std::string scratch = readFile(userFolder + "/tilk2.bmp");
  EXPECT_EQ(scratch.substr(0, charset::kPixelDataOffset), shippedScratch().substr(0, charset::kPixelDataOffset));
  EXPECT_EQ(scratch.substr(charset::kPixelDataOffset), glyph);
  EXPECT_NE(glyph, std::string(64, '\0'));
  EXPECT_TRUE(fs::is_empty(elsewhere.path())) << "nothing is left in the folder it was started from";
}

TEST_F(Installed, AUserFolderThatCannotBeMadeIsNamedInTheErrorBox) {
  StartupDir elsewhere;
  writeFile(elsewhere.file("data"), "a file where the data folder should be");
  const Result started = startInstalled(elsewhere.path(), elsewhere.file("data"));
  EXPECT_EQ(started.exitCode, 0) << started.both();
  const QString first = started.out.section('\n', 0, 0);
  EXPECT_EQ(first, QString::fromStdString("box: Invalid filename. | " + elsewhere.file("data/glyphnick")))
      << started.both();
  EXPECT_TRUE(started.out.contains("window: Glyphnick\n")) << started.both();
  EXPECT_EQ(started.out.count("box: "), 1) << "boxes about files the user never had followed: " << started.both();
}

TEST_F(Installed, ThePerUserFolderIsNeverBelowTheStartFolderNorAtTheRoot) {
  const std::string atRoot = "/.local/share/glyphnick";
  const bool rootHadOne = fs::exists(atRoot);
  struct Case {
    const char *what;
    std::string dataHome, home; // "-": unset
    bool hasHome;
  } cases[] = {
      {"a relative XDG_DATA_HOME is ignored", "data", "HOME", true},
      {"no HOME", "-", "-", false},
      {"HOME is the root", "-", "/", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    StartupDir home;
    StartupDir elsewhere;
    const Result started =
        startInstalled(elsewhere.path(), c.dataHome, c.home == "HOME" ? home.path() : c.home);
    EXPECT_EQ(started.exitCode, 0) << started.both();
    EXPECT_TRUE(fs::is_empty(elsewhere.path())) << started.both();
    if (c.hasHome) {
      EXPECT_FALSE(started.out.contains("box: ")) << started.both();
      EXPECT_EQ(readFile(home.file(".local/share/glyphnick/tilk.bmp")), shippedCharset());
    } else {
      // One box that says why, and none about the files that folder would have held.
      EXPECT_EQ(started.out.count("box: "), 1) << started.both();
      EXPECT_TRUE(started.out.contains("box: No home folder to keep Glyphnick's files in.")) << started.both();
    }
    if (!rootHadOne) {
      EXPECT_FALSE(fs::exists(atRoot));
    }
  }
}

TEST_F(Installed, AFirstStartCutOffHalfWayIsRepairedAtTheNext) {
  StartupDir home;
  StartupDir elsewhere;
  const std::string userFolder = home.file("data/glyphnick");
  fs::create_directories(userFolder);
  // What a kill during the old copy left: the charset whole, the scratch picture empty.
  writeFile(userFolder + "/tilk.bmp", shippedCharset());
  writeFile(userFolder + "/tilk2.bmp", "");
  const Result started = startInstalled(elsewhere.path(), home.file("data"));
  EXPECT_EQ(started.exitCode, 0) << started.both();
  EXPECT_FALSE(started.out.contains("box: ")) << started.both();
  EXPECT_TRUE(started.out.contains("clicked\n")) << started.both();
  const std::string scratch = readFile(userFolder + "/tilk2.bmp");
  EXPECT_EQ(scratch.size(), shippedScratch().size());
  EXPECT_EQ(scratch.substr(0, 1078), shippedScratch().substr(0, 1078));
}

// Anyone may leave a file named like a library in the folder Glyphnick is started from: the
// loader must find its libraries where the system keeps them, for the installed program and for
// the built one that scripts/run.sh starts alike.
TEST_F(Installed, NoCopyLoadsALibraryFromTheFolderItIsStartedIn) {
  auto environment = QProcessEnvironment::systemEnvironment();
  // The loader lists what it would load and stops there: nothing of the program runs.
  environment.insert("LD_TRACE_LOADED_OBJECTS", "1");
  const QRegularExpression address(" \\(0x[0-9a-f]+\\)");
  for (const std::string &program : {file("bin/glyphnick"), std::string(GLYPHNICK_BUILD_DIR "/glyphnick/glyphnick")}) {
    SCOPED_TRACE(program);
    StartupDir folder;
    const QString loaded = run(QString::fromStdString(program), {}, folder.path(), environment).out;
    ASSERT_TRUE(loaded.contains("libQt6Widgets.so.6 => /")) << loaded.toStdString();
    // Each library the program loads, under its own name in the start folder.
    for (const QString &line : loaded.split('\n')) {
      const QString name = line.trimmed().section(' ', 0, 0);
      if (line.contains(" => /"))
        fs::create_symlink(line.section(" => ", 1).section(' ', 0, 0).toStdString(), folder.file(name.toStdString()));
    }
    const QString planted = run(QString::fromStdString(program), {}, folder.path(), environment).out;
    EXPECT_EQ(QString(planted).remove(address).toStdString(), QString(loaded).remove(address).toStdString());
  }
}

} // namespace
