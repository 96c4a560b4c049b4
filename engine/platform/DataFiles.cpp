/*
 * Reads, writes, appends, measures and renames files in the data folder through POSIX calls.
 * PathOf turns a name into a path once CheckName has accepted it, and this comes before any file
 * is touched. Failures travel back as text in the result's error, where an empty error means
 * success. Whole-file writes go through a temporary file and a rename, while Append writes
 * straight to the end of the file.
 */
#include "engine/platform/DataFiles.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{

namespace
{
std::string Quoted(std::string_view name)
{
    // Appended piece by piece: GCC 12 warns falsely of "'" + std::string(...) under optimisation.
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '\'';
    quoted += name;
    quoted += '\'';
    return quoted;
}

std::string ErrnoText(int error)
{
    return std::strerror(error);
}

// Closes the descriptor when it goes out of scope.
struct FileDescriptor
{
    int fd = -1;
    explicit FileDescriptor(int opened) : fd(opened) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // Hands the descriptor over and leaves -1, so the destructor won't close it again. Callers use
    // this to call close themselves and see its result.
    int Release()
    {
        const int kept = fd;
        fd = -1;
        return kept;
    }
};

// Writes all of `size` bytes, going on after short writes and interruptions; the errno of a failure, else 0.
int WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write leaves the rest for the next turn: 4096 of 10000 bytes taken moves data on
        // by 4096 and leaves 5904.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Shared by ReadText and ReadBytes. A missing file is an error here, while an empty one gives an
// empty value with no error.
template <class Bytes> DataFileResult<Bytes> ReadWhole(std::string_view name)
{
    DataFileResult<Bytes> result;
    const DataFileResult<std::string> path = DataFiles::PathOf(name);
    if (!path)
    {
        result.error = path.error;
        return result;
    }
    FileDescriptor file(::open(path.value.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0)
    {
        result.error = "can't read " + Quoted(name) + ": " + ErrnoText(errno);
        return result;
    }
    char buffer[16384];
    for (;;)
    {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            result.error = "can't read " + Quoted(name) + ": " + ErrnoText(errno);
            // Drops the chunks already read, so a failed result never carries part of a file.
            result.value.clear();
            return result;
        }
        if (got == 0)
            return result;
        result.value.insert(result.value.end(), buffer, buffer + got);
    }
}

DataFileStatus WriteWhole(std::string_view name, const char* data, std::size_t size)
{
    const DataFileResult<std::string> path = DataFiles::PathOf(name);
    if (!path)
        return {path.error};
    const std::string folder = Application::PersistentDataPath();
    // The temporary file sits in the same folder because rename can't cross file systems. mkostemp
    // replaces the six X in place with a unique ending, so two writers of one name don't share a
    // temporary file.
    std::string temporary = folder + "/." + std::string(name) + ".XXXXXX";
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    // The error number comes in as an argument because unlink may change errno before the message
    // is built.
    const auto fail = [&](std::string_view what, int error)
    {
        ::unlink(temporary.c_str());
        return DataFileStatus{"can't write " + Quoted(name) + " (" + std::string(what) + "): " + ErrnoText(error)};
    };
    if (file.fd < 0)
        return DataFileStatus{"can't write " + Quoted(name) + " (temporary file): " + ErrnoText(errno)};
    // mkostemp makes the file for its owner only; a data file reads as any other the user makes.
    ::fchmod(file.fd, 0644);
    if (const int error = WriteAll(file.fd, data, size))
        return fail("write", error);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on a file whose contents were never stored.
    if (::fsync(file.fd) != 0)
        return fail("sync", errno);
    // Closed by hand because close can still report a failed write, and the old file must then
    // stay in place.
    if (::close(file.Release()) != 0)
        return fail("close", errno);
    if (::rename(temporary.c_str(), path.value.c_str()) != 0)
        return fail("rename", errno);
    // The rename itself is durable once the folder is synced; a folder that can't be synced still holds it.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.fd >= 0)
        ::fsync(directory.fd);
    return {};
}

DataFileResult<struct stat> Stat(std::string_view name)
{
    DataFileResult<struct stat> result;
    const DataFileResult<std::string> path = DataFiles::PathOf(name);
    if (!path)
    {
        result.error = path.error;
        return result;
    }
    if (::stat(path.value.c_str(), &result.value) != 0)
        result.error = "can't read " + Quoted(name) + ": " + ErrnoText(errno);
    return result;
}
} // namespace

std::string DataFiles::CheckName(std::string_view name)
{
    // The first test that matches words the message: "/a" is reported as absolute, though the
    // separator test further down would refuse it too.
    if (name.empty())
        return "an empty file name";
    if (name.find('\0') != std::string_view::npos)
        return "the file name holds a NUL";
    // The length counts bytes, not characters: 128 pass, 129 don't. The message quotes only the
    // first 32.
    if (name.size() > MaxNameBytes)
        return "the file name " + Quoted(name.substr(0, 32)) + "... is longer than " + std::to_string(MaxNameBytes) +
               " bytes";
    if (name.front() == '/' || name.front() == '\\')
        return "the file name " + Quoted(name) + " is absolute";
    if (name.find("..") != std::string_view::npos)
        return "the file name " + Quoted(name) + " holds \"..\"";
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "the file name " + Quoted(name) + " holds a separator";
    return {};
}

DataFileResult<std::string> DataFiles::PathOf(std::string_view name)
{
    DataFileResult<std::string> result;
    // The folder is tested first, so without one even a bad name gives NoDataFolder.
    const std::string& folder = Application::PersistentDataPath();
    if (folder.empty())
        result.error = NoDataFolder;
    else if (std::string bad = CheckName(name); !bad.empty())
        result.error = "bad data file name: " + bad;
    else
        result.value = folder + "/" + std::string(name);
    return result;
}

DataFileResult<bool> DataFiles::Exists(std::string_view name)
{
    DataFileResult<bool> result;
    const DataFileResult<std::string> path = PathOf(name);
    if (!path)
    {
        result.error = path.error;
        return result;
    }
    struct stat status
    {
    };
    // Only a regular file counts, so a folder of that name gives false. A missing file also gives
    // false with no error; a check that failed has false too, but with the error set.
    if (::stat(path.value.c_str(), &status) == 0)
        result.value = S_ISREG(status.st_mode);
    else if (errno != ENOENT && errno != ENOTDIR)
        result.error = "can't read " + Quoted(name) + ": " + ErrnoText(errno);
    return result;
}

DataFileResult<std::string> DataFiles::ReadText(std::string_view name)
{
    return ReadWhole<std::string>(name);
}

DataFileResult<std::vector<std::uint8_t>> DataFiles::ReadBytes(std::string_view name)
{
    return ReadWhole<std::vector<std::uint8_t>>(name);
}

DataFileStatus DataFiles::WriteText(std::string_view name, std::string_view text)
{
    return WriteWhole(name, text.data(), text.size());
}

DataFileStatus DataFiles::WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes)
{
    return WriteWhole(name, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

DataFileResult<std::int64_t> DataFiles::LastWriteTicks(std::string_view name)
{
    DataFileResult<std::int64_t> result;
    const DataFileResult<struct stat> found = Stat(name);
    if (!found)
    {
        result.error = found.error;
        return result;
    }
    // A tick is 100 ns, so the nanoseconds are divided by 100 and the remainder dropped: 123456789
    // ns become 1234567 ticks.
    result.value = Clock::UnixEpochTicks +
                   static_cast<std::int64_t>(found.value.st_mtim.tv_sec) * Clock::TicksPerSecond +
                   static_cast<std::int64_t>(found.value.st_mtim.tv_nsec) / 100;
    return result;
}

DataFileResult<std::uint64_t> DataFiles::Size(std::string_view name)
{
    DataFileResult<std::uint64_t> result;
    const DataFileResult<struct stat> found = Stat(name);
    if (!found)
        result.error = found.error;
    else
        result.value = static_cast<std::uint64_t>(found.value.st_size);
    return result;
}

DataFileStatus DataFiles::Append(std::string_view name, std::string_view text)
{
    const DataFileResult<std::string> path = PathOf(name);
    if (!path)
        return {path.error};
    // O_APPEND puts each write at the file's current end, even when another writer has made it
    // longer since the open.
    FileDescriptor file(::open(path.value.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (file.fd < 0)
        return {"can't append to " + Quoted(name) + ": " + ErrnoText(errno)};
    if (const int error = WriteAll(file.fd, text.data(), text.size()))
        return {"can't append to " + Quoted(name) + ": " + ErrnoText(error)};
    if (::close(file.Release()) != 0)
        return {"can't append to " + Quoted(name) + ": " + ErrnoText(errno)};
    return {};
}

DataFileStatus DataFiles::Rename(std::string_view from, std::string_view to)
{
    const DataFileResult<std::string> source = PathOf(from);
    if (!source)
        return {source.error};
    // Both names are checked before the rename, so a refused target leaves the source where it
    // was.
    const DataFileResult<std::string> target = PathOf(to);
    if (!target)
        return {target.error};
    if (::rename(source.value.c_str(), target.value.c_str()) != 0)
        return {"can't rename " + Quoted(from) + " to " + Quoted(to) + ": " + ErrnoText(errno)};
    return {};
}

} // namespace engine
