// SPDX-License-Identifier: MIT
// The toolkit's own options that name a file or a platform, checked before the toolkit sees them.
#include "app/toolkit_options.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <optional>

#include "draw/game_files.h"
#include "files/input_file.h"
#include "files/safe_text.h"

namespace vardolin {

namespace {

// A style sheet of a megabyte is far past any real one; the icons are held to the game's own.
constexpr std::size_t kMaxStyleSheetBytes = 1024 * 1024;
const char* const kPlatformInterface = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

struct FileOption {
    const char* name;
    std::size_t limit;
};
const FileOption kFileOptions[] = {
    {"stylesheet", kMaxStyleSheetBytes},
    {"qwindowicon", kMaxIconBytes},
    {"icon", kMaxIconBytes},
};

// The last value of -name (or --name), as the toolkit takes it: the next argument, or, for the
// style sheet, what follows "=".
std::optional<std::string> LastValue(const std::vector<std::string>& args,
                                     const std::string& name) {
    std::optional<std::string> value;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--") break;
        std::string arg = args[i];
        if (arg.rfind("--", 0) == 0) arg.erase(0, 1);
        if (arg == "-" + name && i + 1 < args.size())
            value = args[++i];
        else if (arg.rfind("-" + name + "=", 0) == 0)
            value = arg.substr(name.size() + 2);
    }
    return value;
}

std::string CheckFile(const std::vector<std::string>& args, const FileOption& option) {
    const std::optional<std::string> path = LastValue(args, option.name);
    if (!path) return {};
    std::string fault;
    std::optional<InputFile> file = InputFile::Open(*path, &fault);
    if (file) file->ReadAll(option.limit, &fault);
    if (fault.empty()) return {};
    return "-" + std::string(option.name) + ": " + SafeText(*path, path->size()) + ": " + fault;
}

// The platforms asked for: NAME[:OPTIONS], one after another separated by ';', each tried in turn.
QStringList AskedPlatforms(const QString& value) {
    QStringList names;
    for (const QString& entry : value.split(';', Qt::SkipEmptyParts))
        names << entry.section(':', 0, 0);
    return names;
}

QStringList PluginFolders(const std::vector<std::string>& args) {
    QStringList folders;
    if (const std::optional<std::string> own = LastValue(args, "platformpluginpath"))
        folders << QString::fromLocal8Bit(*own);
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
    for (const QString& root :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        folders << root + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    return folders;
}

}  // namespace

QStringList ToolkitPlatforms(const std::vector<std::string>& args) {
    QStringList platforms;
    for (const QString& folder : PluginFolders(args)) {
        for (const QFileInfo& plugin : QDir(folder).entryInfoList({"*.so"}, QDir::Files)) {
            // Read from the plugin's file without loading it.
            const QJsonObject meta = QPluginLoader(plugin.absoluteFilePath()).metaData();
            if (!meta.value("IID").toString().startsWith(kPlatformInterface)) continue;
            for (const QJsonValue key : meta.value("MetaData").toObject().value("Keys").toArray())
                if (!platforms.contains(key.toString(), Qt::CaseInsensitive))
                    platforms << key.toString();
        }
    }
    platforms.sort(Qt::CaseInsensitive);
    return platforms;
}

std::string CheckToolkitOptions(const std::vector<std::string>& args) {
    for (const FileOption& option : kFileOptions)
        if (std::string fault = CheckFile(args, option); !fault.empty()) return fault;
    // The command line's platform comes before the environment's, as for the toolkit.
    const std::optional<std::string> option = LastValue(args, "platform");
    const bool inEnvironment = !option && qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!option && !inEnvironment) return {};
    const QString asked =
        option ? QString::fromLocal8Bit(*option) : qEnvironmentVariable("QT_QPA_PLATFORM");
    const QStringList known = ToolkitPlatforms(args);
    // Where no plugin can be found there is nothing to hold the name against.
    if (known.isEmpty() || asked.isEmpty()) return {};
    for (const QString& name : AskedPlatforms(asked))
        if (known.contains(name, Qt::CaseInsensitive)) return {};
    return std::string(inEnvironment ? "QT_QPA_PLATFORM" : "-platform") + ": \"" +
           SafeText(asked.toStdString()) +
           "\" is not a platform of the toolkit, which has: " + known.join(", ").toStdString();
}

std::string CheckDisplay(const std::vector<std::string>& args) {
    // A platform asked for by name, or a display named on the command line, is the toolkit's to
    // open; only the default one, the X display or the Wayland compositor, is checked here.
    if (LastValue(args, "platform") || LastValue(args, "display") ||
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

}  // namespace vardolin
