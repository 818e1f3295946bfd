#pragma once
// The system proxy setting read as a proxy list text: "http=host:port;https=..."
// or "host:port", or an http_proxy value "http://user@host:port/".
#include <string>

namespace qm::update {

struct ProxyServer {
    bool found = false;
    std::string host;
    int port = 0;
};

// port is the port kept when the text names none.
ProxyServer ParseProxyList(std::string list, int port);

}  // namespace qm::update
