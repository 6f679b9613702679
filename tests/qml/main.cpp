#include <QApplication>
#include <QCoro/QCoroQml>
#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {
// Every QML file of the app's module, as paths under the module root ("app/Main.qml"), so a
// page added later is loaded by tst_everyQmlFileLoads.qml without anyone listing it.
QStringList moduleQmlFiles()
{
    const QString root = QStringLiteral(":/qt/qml/Kovanta/");
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(root.size()));
    files.sort();
    return files;
}
} // namespace

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() { QQuickStyle::setStyle(QStringLiteral("Material")); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QCoro::Qml::registerTypes();
        // Qt 6.4 does not look under the module's resource prefix by itself.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("moduleQmlFiles"),
                                                  moduleQmlFiles());
        engine->rootContext()->setContextProperty(QStringLiteral("moduleUrlPrefix"),
                                                  QStringLiteral("qrc:/qt/qml/Kovanta/"));
    }
};

// Not QUICK_TEST_MAIN_WITH_SETUP: that makes a QGuiApplication, and charts need widgets.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without it Qt warns on start-up, and every warning fails a test here.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    QTEST_SET_MAIN_SOURCE_PATH
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kovanta"));
    QApplication::setOrganizationDomain(QStringLiteral("kovanta.app"));
    QApplication::setApplicationName(QStringLiteral("KovantaQmlTests"));
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "kovanta_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "main.moc"
