#pragma once
// Where the update comes from and how it is checked: the server and the
// public key from the settings or the environment (the environment wins),
// the installed program, and the proxy.
#include <QString>

#include "update/DownloadRules.h"

#include "update/ProxyList.h"

namespace qm {

struct UpdateConfig {
    QString server;       // base URL; empty when none is set
    QString publicKey;    // 64 hex digits; empty when there is none at all
    QString binFolder;    // the installed program's folder, with a trailing "/"
    QString programName;  // its file name
    QString updatePath;   // the folder of this edition on the server
    update::ProxyServer proxy;
    qint64 maxBody = update::kMaxBody;   // the largest body accepted

    QString installedProgram() const { return binFolder + programName; }
};

// Update/Server and Update/PublicKey in the toolbar layout's settings, or
// QUILLMAP_UPDATE_URL and QUILLMAP_UPDATE_PUBKEY; the program is
// RootFolder + "Bin/" when QUILLMAP_ROOT names the root, else beside the
// running executable; the proxy from http_proxy or Qt's system proxy query.
UpdateConfig LoadUpdateConfig();

}  // namespace qm
