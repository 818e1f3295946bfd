/*
 * Assembles an UpdateConfig from the environment, the stored settings and compiled-in constants,
 * then picks a proxy for the server's URL.
 */
#include "update/UpdateConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkProxyFactory>
#include <QSettings>
#include <QUrl>

#include "support/RootFolder.h"
#include "update/DownloadRules.h"
#include "update/Signature.h"

namespace qm {

namespace {

// A variable that holds only spaces counts as unset and falls back to the stored value, which is
// trimmed as well.
QString FromEnvOrSettings(const char* variable, const QString& key) {
    const QString env = qEnvironmentVariable(variable).trimmed();
    if (!env.isEmpty()) return env;
    QSettings s(QStringLiteral("Vexo"), QStringLiteral("Quillsuite"));
    return s.value(key).toString().trimmed();
}

// Matched by text only: "localhost", any host beginning with "127.", and the IPv6 loopback with or
// without brackets.
bool IsLoopback(const QString& host) {
    return host == QLatin1String("localhost") || host.startsWith(QLatin1String("127.")) ||
           host == QLatin1String("::1") || host == QLatin1String("[::1]");
}

update::ProxyServer SystemProxy(const QString& server) {
    const QUrl url(server);
    // A server on this machine is never reached through a proxy.
    if (server.isEmpty() || IsLoopback(url.host())) return {};
    // Lowercase http_proxy is read before HTTP_PROXY, and whatever is set is handed to
    // ParseProxyList unchanged.
    QString list = qEnvironmentVariable("http_proxy");
    if (list.isEmpty()) list = qEnvironmentVariable("HTTP_PROXY");
    if (!list.isEmpty()) return update::ParseProxyList(list.toStdString(), 0);
    // Otherwise, the first HTTP proxy with a host name in the system's answer for this URL is
    // used, turned into "host:port" text.
    for (const QNetworkProxy& p : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url))) {
        if (p.type() != QNetworkProxy::HttpProxy || p.hostName().isEmpty()) continue;
        return update::ParseProxyList(QStringLiteral("%1:%2").arg(p.hostName()).arg(p.port()).toStdString(), 0);
    }
    return {};
}

}  // namespace

UpdateConfig LoadUpdateConfig() {
    UpdateConfig c;
    c.server = FromEnvOrSettings("QUILLMAP_UPDATE_URL", QStringLiteral("Update/Server"));
    c.publicKey = FromEnvOrSettings("QUILLMAP_UPDATE_PUBKEY", QStringLiteral("Update/PublicKey"));
    // Used only when both the environment and the settings give an empty key.
    if (c.publicKey.isEmpty()) c.publicKey = QString::fromLatin1(update::BuiltInPublicKey());
    const QString exeFolder = QCoreApplication::applicationDirPath();
    // Only whether QUILLMAP_ROOT is set and non-empty matters here. Its value is not read: the
    // root is searched from the executable's folder.
    c.binFolder = qEnvironmentVariableIsEmpty("QUILLMAP_ROOT") ? QDir(exeFolder).absolutePath() + QLatin1Char('/')
                                                                : FindRootFolder(exeFolder) + QStringLiteral("Bin/");
    c.programName = QString::fromLatin1(update::kProgramName);
    c.updatePath = QString::fromLatin1(update::kUpdatePath);
    c.proxy = SystemProxy(c.server);
    return c;
}

}  // namespace qm
