#include "platform/backend/http_server.h"

#include "engine/core/log.h"

#include <httplib.h>
#include <mutex>

namespace platform::backend {

Server::Server(Handler& handler) : server_(std::make_unique<httplib::Server>()) {
    server_->set_payload_max_length(Handler::kMaxBody);
    server_->set_read_timeout(10, 0);
    server_->set_write_timeout(10, 0);
    server_->Post(
        R"(/Client/([A-Za-z]{1,64}))", [&handler](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            const auto reply = handler.Handle(name, request.body, request.get_header_value("X-Session-Ticket"));
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
            // The server's threads answer side by side; the log takes one line at a time.
            static std::mutex logMutex;
            std::lock_guard lock(logMutex);
            engine::Log::Info("{} {}", name, reply.status);
        });
    server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // Anything but a known route: a small JSON error, never an echo of the request.
        if (!response.body.empty()) return; // the handler's own error answer
        const int status = response.status;
        response.set_content(fmt::format(R"({{"code":{},"status":"Error","error":"InvalidRequest","errorCode":1000,)"
                                         R"("errorMessage":"Not a backend request"}})",
                                         status),
                             "application/json");
    });
}

Server::~Server() = default;

int Server::Bind(const std::string& host, int port) {
    if (port == 0) return server_->bind_to_any_port(host);
    return server_->bind_to_port(host, port) ? port : -1;
}

void Server::Listen() { server_->listen_after_bind(); }

void Server::Stop() { server_->stop(); }

} // namespace platform::backend
