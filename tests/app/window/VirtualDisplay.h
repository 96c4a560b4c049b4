#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace QuorvaneTests
{

inline bool OnPath(const char* program)
{
    const std::string command = std::string("command -v ") + program + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A virtual X server of the test's own, of one screen size ("1280x720"), with or without OpenGL. The server
// picks a free display and writes its number to a pipe once it takes clients (-displayfd), so that tests started
// together never race for one.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(bool withGl, const char* screen = "1280x1024")
    {
        if (!OnPath("Xvfb"))
        {
            skip = "Xvfb is not installed: the window is not tried";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0)
        {
            problem = "no pipe for Xvfb";
            return;
        }
        const std::string depth = std::string(screen) + "x24";
        _pid = fork();
        if (_pid == 0)
        {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            const std::string fd = std::to_string(fds[1]);
            if (withGl)
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", depth.c_str(), "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
            else
                execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", depth.c_str(), "-nolisten", "tcp",
                       "-extension", "GLX", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 60'000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty() || c != '\n')
            problem = "Xvfb did not name its display within a minute";
        else
            name = ":" + number;
    }
    ~VirtualDisplay()
    {
        if (_pid > 0)
        {
            kill(_pid, SIGTERM);
            int status = 0;
            while (waitpid(_pid, &status, 0) < 0 && errno == EINTR)
            {
            }
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    std::string name;    // ":N" once the server takes clients
    std::string skip;    // why the window is not tried here
    std::string problem; // why the server did not start

private:
    pid_t _pid = -1;
};

} // namespace QuorvaneTests
