/*
 * Reduces a proxy setting text to a host and a port. An "http=" entry is cut out of a list, a URL
 * loses its scheme, path and user part, and what is left splits at its first colon.
 */
#include "update/ProxyList.h"

#include <cctype>

namespace qm::update {

namespace {

// An http_proxy value carries a scheme, perhaps a user and a path: only
// host:port reads by the list rule.
std::string HostPortOfUrl(std::string text) {
    const std::size_t scheme = text.find("://");
    if (scheme == std::string::npos) return text;
    text.erase(0, scheme + 3);
    const std::size_t slash = text.find('/');
    if (slash != std::string::npos) text.erase(slash);
    // rfind is used so that an "@" inside the user part is not left in the host.
    const std::size_t at = text.rfind('@');
    if (at != std::string::npos) text.erase(0, at + 1);
    return text;
}

int PortNumber(const std::string& text) {
    // Accepts one to five decimal digits; empty text, longer text or any non-digit gives 0.
    if (text.empty() || text.size() > 5) return 0;
    int n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

ProxyServer ParseProxyList(std::string list, int port) {
    ProxyServer out;
    const std::size_t http = list.find("http=");
    if (http != std::string::npos) {
        // "http=p:8080;https=q:443" keeps "p:8080".
        list.erase(0, http + 5);
        const std::size_t semi = list.find(';');
        if (semi != std::string::npos) list.erase(semi);
    }
    list = HostPortOfUrl(list);
    if (list.empty()) return out;
    const std::size_t colon = list.find(':');
    if (colon != std::string::npos) {
        out.host = list.substr(0, colon);
        // A colon followed by a bad port still counts as found, with port 0; ":80" has no host and
        // is not found.
        out.port = PortNumber(list.substr(colon + 1));
    } else {
        out.host = list;
        out.port = port;
    }
    out.found = !out.host.empty();
    return out;
}

}  // namespace qm::update
