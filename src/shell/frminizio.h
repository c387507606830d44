#pragma once

// The main menu: opens the two quiz windows, shows the information window while "Info" is held
// down, and ends the program. It has no load handler and no state.

#include "platform/forms/named.h"

#include <QAction>

namespace shell {

class Programma;

class FrmInizioCapacità : public platform::Form {
public:
    explicit FrmInizioCapacità(Programma& programma);

protected:
    void connectHandlers() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command7_MouseDown();
    void Command7_MouseUp();
    void Command9_Click();
    void mnuFine_Click();

    Programma& programma_;

    platform::Named<platform::PushButton> Command1{*this, "Command1"};
    platform::Named<platform::PushButton> Command2{*this, "Command2"};
    platform::Named<platform::PushButton> Command7{*this, "Command7"};
    platform::Named<platform::PushButton> Command9{*this, "Command9"};
    platform::Named<QAction> mnuFine{*this, "mnuFine"};
};

} // namespace shell
