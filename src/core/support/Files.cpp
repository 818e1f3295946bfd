#include "support/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "support/Text.h"

namespace qm {

namespace {

constexpr std::size_t kMaxFileBytes = std::size_t(256) << 20;

std::string Reason() { return errno ? std::strerror(errno) : "input/output error"; }

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = Reason();
        return false;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) {
        if (error) *error = "not a readable file";
        return false;
    }
    if (static_cast<std::size_t>(size) > kMaxFileBytes) {
        if (error) *error = "the file is too large to be a chart";
        return false;
    }
    in.seekg(0, std::ios::beg);
    std::string data(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(&data[0], size)) {
        if (error) *error = Reason();
        return false;
    }
    out = std::move(data);
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    const bool replacing = !ec && fs::is_regular_file(target);
    // The rename would go through a read-only file that a write in place could not.
    if (replacing && (target.permissions() & fs::perms::owner_write) == fs::perms::none) {
        if (error) *error = "the file is read-only";
        return false;
    }
    std::random_device rd;
    std::string tmp = path + ".tmp" + std::to_string(rd() % 1000000);
    errno = 0;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = Reason();
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            if (error) *error = Reason();
            out.close();
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (replacing) fs::permissions(tmp, target.permissions(), ec);  // best effort
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = Reason();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::string BaseNameWithoutExtension(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string LowerExtension(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return ToLowerAscii(path.substr(dot));
}

}  // namespace qm
