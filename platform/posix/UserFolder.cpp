#include "platform/StartupDirectory.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

// $XDG_DATA_HOME/glyphnick, by default ~/.local/share/glyphnick, as the desktop's data folders go.
std::string userFolder() {
  const char *dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/')
    return std::string(dataHome) + "/glyphnick";
  const char *home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd *user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : nullptr;
  }
  return home ? std::string(home) + "/.local/share/glyphnick" : std::string();
}

} // namespace platform
