#pragma once
/// The game backend served over HTTP: POST /Client/<request> with a JSON body and the session ticket in the
/// X-Session-Ticket header; the answer is the handler's. The log names each request and its status only.
#include "platform/backend/handler.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace platform::backend {

class Server {
public:
    explicit Server(Handler& handler);
    ~Server();
    /// Binds host:port (port 0 picks a free one) and returns the port, or -1 when it cannot bind.
    int Bind(const std::string& host, int port);
    /// Serves until Stop; blocks.
    void Listen();
    void Stop();

private:
    std::unique_ptr<httplib::Server> server_;
};

} // namespace platform::backend
