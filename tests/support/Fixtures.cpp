#include "support/Fixtures.h"

#include "charset/GlyphTable.h"
#include "platform/CurrentDirectory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace testing_support {

namespace fs = std::filesystem;

std::string failureOf(const std::function<void()> &operation) {
  try {
    operation();
  } catch (const platform::AppError &error) {
    return error.what();
  }
  return "";
}

std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const std::string &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> entries(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

nick::NickString nickOf(const std::string &bytes) {
  nick::NickString nick;
  for (char c : bytes)
    nick.append(static_cast<std::uint8_t>(c));
  return nick;
}

bool exists(const std::string &path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

void makeReadOnly(const std::string &path) {
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

StartupDir::StartupDir() : previous_(platform::currentDirectory()) {
  std::string pattern = (fs::temp_directory_path() / "glyphnick-test-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
  platform::setCurrentDirectory(path_);
}

StartupDir::~StartupDir() {
  platform::setCurrentDirectory(previous_);
  std::error_code ignored;
  // Read-only files and folders inside must not keep the tree alive.
  for (auto &entry : fs::recursive_directory_iterator(path_, ignored))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string shippedCharset() { return readFile(GLYPHNICK_SHIPPED_CHARSET); }
std::string shippedScratch() { return readFile(GLYPHNICK_SHIPPED_SCRATCH); }

std::uint8_t fixturePixel(int x, int y) {
  const int cell = (y / 8) * 16 + x / 8;
  return static_cast<std::uint8_t>(1 + cell + 7 * (y % 8) + 3 * (x % 8));
}

std::string fixtureCharset() {
  using namespace charset;
  std::string bytes = shippedCharset().substr(0, kPixelDataOffset);
  for (int fileRow = 0; fileRow < kPictureHeight; ++fileRow)
    for (int x = 0; x < kPictureWidth; ++x)
      bytes.push_back(static_cast<char>(fixturePixel(x, kPictureHeight - 1 - fileRow)));
  return bytes;
}

void installProgramFiles(const StartupDir &dir, bool withCharset) {
  if (withCharset)
    writeFile(dir.file("tilk.bmp"), fixtureCharset());
  writeFile(dir.file("tilk2.bmp"), shippedScratch());
}

ErrorBoxes::ErrorBoxes()
    : previous_(widgets::setErrorBoxSink([this](const QString &caption, const QString &text, const QString &path) {
        captions_ << caption;
        texts_ << text;
        paths_ << path;
      })) {}

ErrorBoxes::~ErrorBoxes() { widgets::setErrorBoxSink(previous_); }

namespace {

// The watches still waiting. One left by a test whose window never came must not act on the
// next test's windows, with references into a test that has ended.
std::vector<QPointer<QTimer>> &waitingWatches() {
  static std::vector<QPointer<QTimer>> watches;
  return watches;
}

} // namespace

void whenModalShown(std::function<void(QWidget *)> act, const QWidget *current) {
  auto *poll = new QTimer;
  QElapsedTimer started;
  started.start();
  QObject::connect(poll, &QTimer::timeout, [poll, started, current, act = std::move(act)] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == current)
      modal = nullptr;
    if (!modal && started.elapsed() < 5000)
      return;
    poll->stop();
    poll->deleteLater();
    if (modal)
      act(modal);
  });
  auto &watches = waitingWatches();
  watches.erase(std::remove(watches.begin(), watches.end(), nullptr), watches.end());
  watches.emplace_back(poll);
  poll->start(5);
}

void endModalWatches() {
  for (const QPointer<QTimer> &poll : waitingWatches())
    delete poll.data();
  waitingWatches().clear();
}

QWidget *settledFocus(QWidget *window) {
  const auto settled = [window] {
    const QWidget *focus = QApplication::focusWidget();
    return QApplication::activeWindow() == window && focus && (focus == window || window->isAncestorOf(focus));
  };
  if (!QTest::qWaitForWindowActive(window) || !QTest::qWaitFor(settled, 5000))
    return nullptr;
  return QApplication::focusWidget();
}

QString focusName() {
  const QWidget *focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QStringLiteral("(no focus)");
}

void keyIntoFocus(Qt::Key key) {
  if (QWidget *focus = QApplication::focusWidget())
    QTest::keyClick(focus, key);
  else
    ADD_FAILURE() << "no widget has the focus for key " << key;
}

std::vector<BrokenScratch> brokenScratchPictures() {
  return {
      {"missing", [] { std::filesystem::remove("tilk2.bmp"); }, "File not found."},
      {"read-only", [] { makeReadOnly("tilk2.bmp"); }, "File access denied."},
      {"not a bitmap",
       [] {
         std::string broken = shippedScratch();
         broken.replace(0, 2, "XX");
         writeFile("tilk2.bmp", broken);
       },
       "Bitmap image is not valid."},
  };
}

} // namespace testing_support
