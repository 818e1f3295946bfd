// Where the update comes from: settings, the environment over them, the
// built-in key, the install folder and the proxy.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "update/Signature.h"
#include "update/UpdateConfig.h"

namespace qm::test {
namespace {

// Sets an environment variable for one scope and unsets it on destruction. Only the name pointer
// is kept, so it must stay valid, as the string literals used here do.
struct Env {
    Env(const char* name, const QString& value) : name_(name) { qputenv(name, value.toLocal8Bit()); }
    ~Env() { qunsetenv(name_); }
    const char* name_;
};

TEST(UpdateConfigTest, SettingsEnvironmentAndProxy) {
    QTemporaryDir home;
    // Redirecting the config root makes QSettings write its file into the temporary folder.
    Env config("XDG_CONFIG_HOME", home.path());
    Env root("QUILLMAP_ROOT", home.path() + QStringLiteral("/tree"));
    {
        // The scope ensures QSettings is destroyed, and its values written out, before
        // LoadUpdateConfig reads them.
        QSettings s(QStringLiteral("Vexo"), QStringLiteral("Quillsuite"));
        s.setValue(QStringLiteral("Update/Server"), QStringLiteral("https://updates.example/"));
        s.setValue(QStringLiteral("Update/PublicKey"), QString(64, QLatin1Char('a')));
    }
    UpdateConfig c = LoadUpdateConfig();
    EXPECT_EQ(c.server, QStringLiteral("https://updates.example/"));
    EXPECT_EQ(c.publicKey, QString(64, QLatin1Char('a')));
    // The program path is built from QUILLMAP_ROOT plus Bin and the program name.
    EXPECT_EQ(c.installedProgram(), home.path() + QStringLiteral("/tree/Bin/quillmap"));
    EXPECT_FALSE(c.proxy.found);
    {
        // http_proxy is parsed into a host and a port. Without it, no proxy is found.
        Env proxy("http_proxy", QStringLiteral("http://cache.lan:3128/"));
        c = LoadUpdateConfig();
        EXPECT_TRUE(c.proxy.found);
        EXPECT_EQ(c.proxy.host, "cache.lan");
        EXPECT_EQ(c.proxy.port, 3128);

        // The environment wins, and a server on this machine goes direct.
        Env url("QUILLMAP_UPDATE_URL", QStringLiteral("http://127.0.0.1:8080"));
        Env key("QUILLMAP_UPDATE_PUBKEY", QString(64, QLatin1Char('b')));
        c = LoadUpdateConfig();
        EXPECT_EQ(c.server, QStringLiteral("http://127.0.0.1:8080"));
        EXPECT_EQ(c.publicKey, QString(64, QLatin1Char('b')));
        EXPECT_FALSE(c.proxy.found);
    }
    {
        QSettings s(QStringLiteral("Vexo"), QStringLiteral("Quillsuite"));
        // Removing the whole Update group leaves no server and makes the key fall back to the
        // built-in one.
        s.remove(QStringLiteral("Update"));
    }
    c = LoadUpdateConfig();
    EXPECT_TRUE(c.server.isEmpty());
    EXPECT_EQ(c.publicKey, QString::fromLatin1(update::BuiltInPublicKey()));
}

}  // namespace
}  // namespace qm::test
