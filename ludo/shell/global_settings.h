#pragma once

#include <string>
#include <vector>

/// What differs between builds of Ludo. Each Load gives this build's values.
namespace Zentu::Tools::GlobalSettings {

/// The addresses of the Ludo backend, each ending in a slash.
struct ServerEndpoint {
    std::string restApiProdEnd;
    std::string restApiTestEnd;

    static ServerEndpoint Load();
};

struct EndPointLogsToggle {
    bool editorLogs = true;
    bool nonEditorLogs = true;
};

struct LogsSettings {
    EndPointLogsToggle testEndpoint;
    EndPointLogsToggle productionEndpoint;
    /// The name of a registered template.
    std::string reporter;
    bool shouldAddReporter = false;

    static LogsSettings Load();
};

struct EndPointVersion {
    std::string androidVersion;
    std::string iosVersion;
};

struct BuildSettings {
    bool isProductionBuild = false;
    /// Whether the version label shows `androidVersion`, the app's own, and not the end point's.
    bool useAppVersion = false;
    EndPointVersion testEndpoint;
    EndPointVersion productionEndpoint;
    std::string androidVersion;
    std::string iosVersion;
    std::vector<std::string> reminders;

    static BuildSettings Load();
    /// One reminder a line.
    std::string GetRemiderString() const;
};

/// The advertising units of one end point.
struct EndPointAdUnits {
    std::string androidUnitId;
    std::string iosUnitId;
};

struct AdsData {
    EndPointAdUnits testEndpoint;
    EndPointAdUnits productionEndpoint;
};

}  // namespace Zentu::Tools::GlobalSettings
