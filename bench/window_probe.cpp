// window_probe COMMAND...: starts the command with a terminal as its standard input and waits
// for a window whose centre shows the dark blue 0x000055; prints the median time from the start
// to that frame over seven starts. One more start then gives, a second after its first frame:
// the CPU seconds it uses over 5 seconds of waiting; the time from a key press (through the
// XTest extension) to the first change it shows in the window, median of 40 keys, and the CPU
// time those keys cost it each; and the CPU time one resize of its window costs, over resizes that keep the window's picture at whole
// factors of the same size and over resizes that change them. Each start is ended with
// SIGTERM. Needs DISPLAY.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <dirent.h>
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

// The window that shows the first frame, or 0.
Window window_showing_frame(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0)
    return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i)
    if (shows_dark_blue_centre(display, children[i])) found = children[i];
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

// CPU time of all the process's threads, in nanoseconds.
double cpu_nanoseconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  DIR* folder = opendir(tasks.c_str());
  if (folder == nullptr) return 0;
  while (const dirent* task = readdir(folder)) {
    if (task->d_name[0] == '.') continue;
    std::ifstream schedstat(tasks + "/" + task->d_name + "/schedstat");
    double on_cpu = 0;
    if (schedstat >> on_cpu) total += on_cpu;
  }
  closedir(folder);
  return total;
}

struct Started {
  pid_t pid;
  double first_frame_ms;  // negative: no frame came
  Window window;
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
  Window window = 0;
  while ((window = window_showing_frame(display)) == 0) {
    if (waitpid(child, nullptr, WNOHANG) == child) return {child, -1, 0};
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) return {child, -1, 0};
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return {
      child,
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
      window};
}

// One pixel row of the window.
std::vector<unsigned long> pixel_row(Display* display, Window window, int y, int width) {
  std::vector<unsigned long> row;
  XImage* image =
      XGetImage(display, window, 0, y, static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
  if (image == nullptr) return row;
  for (int x = 0; x < width; ++x) row.push_back(XGetPixel(image, x, 0));
  XDestroyImage(image);
  return row;
}

void press(Display* display, KeySym key) {
  const KeyCode code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

struct KeyFigures {
  double median_ms;    // from the press to the change, or negative when none came
  double cpu_ms_each;  // CPU time of all the program's threads per key
};

// From a key press to the first change of the window's picture, over 40 keys: x and BackSpace
// by turns, so that a line editor echoes and erases one character. The pixel row watched is
// the first that the first x changed.
KeyFigures key_to_screen(Display* display, Window window, pid_t pid) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  const int width = attributes.width;
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::vector<std::vector<unsigned long>> before;
  for (int y = 0; y < attributes.height; ++y)
    before.push_back(pixel_row(display, window, y, width));
  press(display, XK_x);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  int watched = -1;
  for (int y = 0; y < attributes.height && watched < 0; ++y)
    if (pixel_row(display, window, y, width) != before[static_cast<std::size_t>(y)]) watched = y;
  if (watched < 0) return {-1, 0};
  std::vector<double> times;
  const double cpu_before = cpu_nanoseconds(pid);
  for (int key = 0; key < 40; ++key) {
    const std::vector<unsigned long> shown = pixel_row(display, window, watched, width);
    const auto start = std::chrono::steady_clock::now();
    press(display, key % 2 == 0 ? XK_BackSpace : XK_x);
    while (pixel_row(display, window, watched, width) == shown) {
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) return {-1, 0};
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const double cpu_used = cpu_nanoseconds(pid) - cpu_before;
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], cpu_used / 1e6 / static_cast<double>(times.size())};
}

struct WindowSize {
  unsigned width, height;
};

// Milliseconds of CPU one resize costs the process, over 60 resizes through the sizes by turns,
// each given time to be shown before the next.
double cpu_ms_per_resize(Display* display, Window window, pid_t pid,
                         const std::vector<WindowSize>& sizes) {
  constexpr int resizes = 60;
  const double before = cpu_nanoseconds(pid);
  for (int i = 1; i <= resizes; ++i) {
    const WindowSize size = sizes[static_cast<std::size_t>(i) % sizes.size()];
    XResizeWindow(display, window, size.width, size.height);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
  }
  const double used = cpu_nanoseconds(pid) - before;
  XResizeWindow(display, window, sizes.front().width, sizes.front().height);
  XSync(display, False);
  return used / 1e6 / resizes;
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
  const KeyFigures keys = key_to_screen(display, idle.window, idle.pid);
  std::printf("key press to a change on the screen: %.2f ms (median of 40 keys)\n",
              keys.median_ms);
  std::printf("CPU per typed key: %.2f ms\n", keys.cpu_ms_each);
  // 1280 x 960, 1200 x 900, 1024 x 768 and 1152 x 864 all need the page at twice its width and
  // three times its height before the last step; 800 x 600 needs it at two by two.
  std::printf("CPU per resize, same whole factors: %.2f ms\n",
              cpu_ms_per_resize(display, idle.window, idle.pid,
                                {{1280, 960}, {1200, 900}, {1024, 768}, {1152, 864}}));
  std::printf("CPU per resize, other whole factors: %.2f ms\n",
              cpu_ms_per_resize(display, idle.window, idle.pid, {{1280, 960}, {800, 600}}));
  end(idle.pid);
  XCloseDisplay(display);
  return 0;
}
