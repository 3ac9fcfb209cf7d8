// window_probe COMMAND...: starts the command with a terminal as its standard input and waits
// for a window whose centre shows the dark blue 0x000055; prints the median time from the start
// to that frame over seven starts, then the CPU seconds one more start uses over 5 seconds of
// waiting, a second after its first frame. Each start is ended with SIGTERM. Needs DISPLAY.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr unsigned long dark_blue = 0x000055;

bool shows_dark_blue_centre(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable || attributes.width < 100)
    return false;
  XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1,
                            AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel == dark_blue;
}

bool any_window_shows_frame(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
    return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i)
    found = shows_dark_blue_centre(display, children[i]);
  if (children != nullptr) XFree(children);
  return found;
}

// Windows come and go while they are looked at; an error about one that went is no failure.
int ignore_error(Display*, XErrorEvent*) {
  return 0;
}

double cpu_seconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stol(field);
    if (i == 15) system = std::stol(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Started {
  pid_t pid;
  double first_frame_ms;  // negative: no frame came
};

Started start_and_await_first_frame(Display* display, const std::string& terminal, char** command) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int slave = open(terminal.c_str(), O_RDWR);
    dup2(slave, STDIN_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    execvp(command[0], command);
    _exit(127);
  }
  // Looking now and then is fine here: this is the measuring tool, not the program measured.
  while (!any_window_shows_frame(display)) {
    if (waitpid(child, nullptr, WNOHANG) == child) return {child, -1};
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) return {child, -1};
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return {
      child,
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

void end(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  XSetErrorHandler(ignore_error);
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return 2;
  const std::string terminal = ptsname(master);

  std::vector<double> times;
  for (int run = 0; run < 7; ++run) {
    const Started started = start_and_await_first_frame(display, terminal, argv + 1);
    end(started.pid);
    if (started.first_frame_ms < 0) return 1;
    times.push_back(started.first_frame_ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("first frame after %.1f ms (median of %zu starts; fastest %.1f ms)\n",
              times[times.size() / 2], times.size(), times.front());

  const Started idle = start_and_await_first_frame(display, terminal, argv + 1);
  if (idle.first_frame_ms < 0) return 1;
  // The window system's first expose and focus events are answered first.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = cpu_seconds(idle.pid);
  std::this_thread::sleep_for(std::chrono::seconds(5));
  std::printf("CPU over 5 s of waiting: %.3f s\n", cpu_seconds(idle.pid) - before);
  end(idle.pid);
  XCloseDisplay(display);
  return 0;
}
