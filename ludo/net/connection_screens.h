#pragma once

#include "ludo/screens/screen.h"

namespace qo::ludo::ui {

/// What the player sees while an online game has lost its connection.
class ConnectionLostPopup : public Screen {
public:
    /// Put away while the question whether to leave is asked over it.
    engine::Ref<engine::Object> card;

    void OnBackKeyPressed() override { Deactivate(); }

private:
    void OnEnable() override { StepAsideForTheQuestion(); }
    void OnFrame() override { StepAsideForTheQuestion(); }
    void StepAsideForTheQuestion();
    void OnButton(const std::string& buttonName) override;
    void Retry();
    static engine::Routine ReconnectAndRejoin();

    engine::Job retrying_;
};

/// Says that a connection is being made, and hides itself after a moment.
class ConnectingScreen : public Screen {
public:
    using Screen::Activate;
    void Activate() override;
    void Disable() { Deactivate(); }
};

}  // namespace qo::ludo::ui

namespace qo::ludo::networking {

/// Warns at the start when the device has no internet. It outlives scenes.
class ConnectionLostController : public engine::Component {
public:
    engine::Ref<engine::Object> canvas;

    void showDialog() { canvas->SetActive(true); }
    void destroy() { GetObject().Destroy(); }
    void closeApp();

private:
    void OnStart() override;
};

}  // namespace qo::ludo::networking

namespace qo::ludo::masters::scripts {

/// Shows the version. The first one outlives scenes.
class PersistentCanvas : public engine::Component {
public:
    static inline engine::Ref<PersistentCanvas> _instance;

    engine::Ref<engine::Label> versionText;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace qo::ludo::masters::scripts
