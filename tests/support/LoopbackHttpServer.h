#pragma once

// Debian builds cpp-httplib as a library with these options; the header must see the same ones.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace QuorvaneTests
{

// A web server that a test starts on 127.0.0.1 at a free port and that serves on threads of its own until the
// test ends. Routes are cpp-httplib's: add them through Routes() before Start(). An https server (an
// httplib::SSLServer) may be handed in.
class LoopbackHttpServer
{
public:
    explicit LoopbackHttpServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server))
    {
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() { Stop(); }

    httplib::Server& Routes() { return *_server; }

    // Binds (connections queue from here on) and serves on a thread; false when no port could be bound.
    bool Start()
    {
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0)
            return false;
        _thread = std::thread([this] { _server->listen_after_bind(); });
        WaitUntilServing();
        return true;
    }

    // The serving thread sets itself up (its task queue, its workers) after it says it runs; a plain server is
    // asked once here so that none of that falls inside a test's count of allocations.
    void WaitUntilServing()
    {
        for (int i = 0; i < 2000 && !_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (dynamic_cast<httplib::SSLServer*>(_server.get()))
            return;
        httplib::Client client("127.0.0.1", _port);
        client.set_keep_alive(false);
        client.Head("/__warm-up");
    }

    // Stops serving and releases held handlers; the port is free afterwards.
    void Stop()
    {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _released.notify_all();
        if (_thread.joinable())
        {
            // stop() acts only once the serving thread has begun listening.
            for (int i = 0; i < 2000 && !_server->is_running(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _server->stop();
            _thread.join();
        }
    }

    int Port() const { return _port; }
    // The address of a path on this server, for example Url("/config").
    std::string Url(std::string_view path, std::string_view scheme = "http") const
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

    // Called in a handler: answers late, after `most` or when the server stops, whichever comes first, so that
    // a slow server does not hold a test's end.
    void Hold(std::chrono::milliseconds most)
    {
        std::unique_lock lock(_mutex);
        _released.wait_for(lock, most, [this] { return _stopping; });
    }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
    int _port = 0;
};

} // namespace QuorvaneTests
